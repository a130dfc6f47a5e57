// A page made for the tests, standing in as kind 2: one control of every kind, each handler
// counting its runs, and a number box stored into ResGoldAmt, so that the page base's rules
// can be seen apart from any real page.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <string>

#include "ui/PageBase.h"
#include "ui/PageKinds.h"
#include "ui/RadioGroup.h"
#include "ui/SpinEdit.h"
#include "ui/TrackBar.h"

namespace terrivox::testkit {

class ProbePage : public ui::TVXPage {
public:
    explicit ProbePage(ui::TPageHost& host) : TVXPage(host) {
        box = AddCheckBox("cbProbe", "Random", 8, 8, 100, 20);
        group = AddRadioGroup("rgProbe", "Probe", {"A", "B", "C"}, 8, 32, 120, 90);
        spin = AddSpinEdit("speProbe", 1, 10, 8, 130, 60, 22);
        list = AddComboBox("cboProbe", {"x", "y", "z"}, 8, 160, 100, 22);
        edit = AddEdit("edProbe", 0, 8, 190, 100, 22);
        bar = AddTrackBar("tbProbe", 0, 100, 8, 220, 150, 24);
        number = AddEdit("txtProbeGold", 0, 8, 250, 100, 22);
        OnChange(box, [this] { ++runs["box"]; });
        OnChange(group, [this] { ++runs["group"]; });
        OnChange(spin, [this] { ++runs["spin"]; });
        OnUserChange(list, [this] { ++runs["list"]; });
        OnUserChange(edit, [this] { ++runs["edit"]; });
        OnUserChange(bar, [this] { ++runs["bar"]; });
    }

    void SetAllToRandom() override { box->setChecked(true); }
    void SetNoneToRandom() override { box->setChecked(false); }
    void ResetDefaults() override { spin->SetValue(5); }

    // Kind 2 is this page; the others are the program's own.
    static ui::TVXPage* Factory(int kind, ui::TPageHost& host) {
        if (kind == 2) return new ProbePage(host);
        return ui::CreatePage(kind, host);
    }

    std::map<std::string, int> runs;
    QCheckBox* box;
    ui::TRadioGroup* group;
    ui::TSpinEdit* spin;
    QComboBox* list;
    QLineEdit* edit;
    ui::TTrackBar* bar;
    QLineEdit* number;

protected:
    void Load() override {
        const TMapSettings& s = Settings();
        box->setChecked(s.ResRanGoldMine != 0);
        group->SetItemIndex(s.Climate);
        spin->SetValue(s.ResGoldMine);
        list->setCurrentIndex(s.RandomMethod % 3);
        edit->setText(QString::fromLatin1(s.MapDesc.str()));
        bar->setValue(s.LandWater);
        number->setText(QString::number(s.ResGoldAmt));
    }
    void Save() override {
        TMapSettings& s = Settings();
        s.ResGoldMine = int8_t(spin->Value());
        s.ResGoldAmt = int32_t(ReadNumber(number, "Probe Gold", {0, 255}));
        s.ResRanGoldMine = box->isChecked() ? 1 : 0;  // after the number box: kept on failure
    }
};

}  // namespace terrivox::testkit
