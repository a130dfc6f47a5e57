#include "ui/VX32Random.h"

#include <algorithm>

#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"

namespace terrivox::ui {

TfrmRandom::TfrmRandom(TPageHost& host) : TVXPage(host) {
    rgRandomMethod = AddRadioGroup(
        "rgRandomMethod", "Formula Selection",
        {"Ranged Variance Method", "Weighted Variance Method", "Raw Variance Method", "Random"}, 8,
        8, 240, 116);
    tbRandomExtremity = AddTrackBar("tbRandomExtremity", 0, 100, 8, 158, 240, 24);
    AddLabel("lblRandomExtremity", "Extremity", 8, 140, 240, 16);
    OnChange(rgRandomMethod, [this] { rgRandomMethodClick(); });
}

void TfrmRandom::rgRandomMethodClick() {
    tbRandomExtremity->setEnabled(rgRandomMethod->ItemIndex() != RawMethod);
}

void TfrmRandom::RandomLoad() {
    const TMapSettings& s = Settings();
    rgRandomMethod->SetItemIndex(std::min<int>(s.RandomMethod, RandomOfThree));
    tbRandomExtremity->setValue(s.RandomExtremity);
    // A fill runs no handler, so the bar takes its state from the method here.
    rgRandomMethodClick();
}

void TfrmRandom::RandomSave() {
    TMapSettings& s = Settings();
    // Nothing is selected only before the first fill, which always selects an item.
    if (rgRandomMethod->ItemIndex() >= 0) s.RandomMethod = uint8_t(rgRandomMethod->ItemIndex());
    s.RandomExtremity = int8_t(tbRandomExtremity->value());
}

void TfrmRandom::SetAllToRandom() { rgRandomMethod->SetItemIndex(RandomOfThree); }

void TfrmRandom::SetNoneToRandom() { rgRandomMethod->SetItemIndex(RangedMethod); }

void TfrmRandom::ResetDefaults() {
    rgRandomMethod->SetItemIndex(RangedMethod);
    tbRandomExtremity->setValue(10);
}

}  // namespace terrivox::ui
