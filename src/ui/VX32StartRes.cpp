/*
 * Lays out one row per player and one column per resource, and carries the boxes' contents to and
 * from the settings record. The constructor puts each column's widgets, range and two member
 * pointers into Resources, and loading, saving and marking then run the same loops over it for
 * gold, lumber and oil. Widgets count players from 0 while the record's arrays count from 1, hence
 * the k + 1 at each access to the record.
 */
#include "ui/VX32StartRes.h"

#include <QCheckBox>
#include <QLineEdit>

#include "settings/Defaults.h"
#include "ui/PlayerColours.h"

namespace terrivox::ui {

namespace {

// Pointers to members, not to data: one loop can reach StartGold or StartOil in whichever record
// it is given.
struct TColumn {
    const char* Resource;  // the middle of the control names
    const char* Heading;
    const char* Field;  // the amounts' array, whose range the boxes take
    OneBased<int32_t, kPlayers> TMapSettings::*AmountField;
    OneBased<uint8_t, kPlayers> TMapSettings::*RandomField;
};

// The order here is the left-to-right order on the page and the index into Resources. The
// ampersands give the headings different shortcut letters: O, M and I.
constexpr TColumn kColumns[] = {
    {"Gold", "G&old", "StartGold", &TMapSettings::StartGold, &TMapSettings::RandomStartGold},
    {"Lumber", "Lu&mber", "StartLumber", &TMapSettings::StartLumber,
     &TMapSettings::RandomStartLumber},
    {"Oil", "O&il", "StartOil", &TMapSettings::StartOil, &TMapSettings::RandomStartOil},
};

// Row labels, then three cells of a number box and its "Rnd" box.
constexpr int kLabelX = 8, kFirstCellX = 96, kCellPitch = 128, kBoxW = 70, kRndW = 52;
constexpr int kHeadingY = 10, kFirstRowY = 34, kRowPitch = 32;

}  // namespace

TfrmStartRes::TfrmStartRes(TPageHost& host) : TVXPage(host) {
    // Created row by row: the tab order runs gold, its "Rnd", lumber, its "Rnd", oil, its "Rnd".
    for (std::size_t k = 0; k < kPlayers; ++k) {
        const int y = kFirstRowY + int(k) * kRowPitch;
        for (std::size_t c = 0; c < 3; ++c) {
            // The third column starts at 96 + 2 * 128 = 352; box, gap and "Rnd" take 70 + 4 + 52 =
            // 126 of the 128 pitch.
            const int x = kFirstCellX + int(c) * kCellPitch;
            const QString cell = QString(kColumns[c].Resource) + kPlayerColours[k];
            QLineEdit* amount = AddEdit("txtStart" + cell, 0, x, y, kBoxW, 24);
            QCheckBox* random =
                AddCheckBox("cbRandomStart" + cell, "Rnd", x + kBoxW + 4, y + 2, kRndW, 20);
            Resources[c].Amount[k] = amount;
            Resources[c].Random[k] = random;
            // cbRandomStartGoldRedClick .. cbRandomStartOilYellowClick
            OnChange(random, [amount, random] { amount->setEnabled(!random->isChecked()); });
        }
        // Made after the row's boxes because it is tied to the gold box, which must exist by now.
        AddLabel(QString("lblPlayer%1").arg(k + 1),
                 QString("&%1 (%2)").arg(k + 1).arg(kPlayerColours[k]), kLabelX, y + 4, 88, 16,
                 Resources[0].Amount[k]);
    }
    AddLabel("lblPlayer", "Player", kLabelX, kHeadingY, 80, 16);
    for (std::size_t c = 0; c < 3; ++c) {
        AddLabel(QString("lbl%1").arg(kColumns[c].Resource), kColumns[c].Heading,
                 kFirstCellX + int(c) * kCellPitch, kHeadingY, kBoxW, 16, Resources[c].Amount[0]);
        Resources[c].Name = kColumns[c].Resource;
        Resources[c].Range = FieldRange(kColumns[c].Field);
        Resources[c].AmountField = kColumns[c].AmountField;
        Resources[c].RandomField = kColumns[c].RandomField;
    }
}

void TfrmStartRes::LoadStartRes() {
    const TMapSettings& s = Settings();
    for (const TResource& r : Resources) {
        for (std::size_t k = 0; k < kPlayers; ++k) {
            const bool random = (s.*r.RandomField)[k + 1] != 0;
            r.Random[k]->setChecked(random);
            // Set here as well, because setChecked on a box already in that state signals nothing.
            r.Amount[k]->setEnabled(!random);
        }
        for (std::size_t k = 0; k < kPlayers; ++k)
            r.Amount[k]->setText(QString::number((s.*r.AmountField)[k + 1]));
    }
}

void TfrmStartRes::SaveStartRes() {
    TMapSettings& s = Settings();
    for (const TResource& r : Resources) {
        // A resource's eight flags are stored before its first amount is read. If "Lumber (Red)"
        // is refused, gold and the lumber flags are already stored, the lumber amounts and all of
        // oil are not.
        for (std::size_t k = 0; k < kPlayers; ++k)
            (s.*r.RandomField)[k + 1] = r.Random[k]->isChecked() ? 1 : 0;
        for (std::size_t k = 0; k < kPlayers; ++k) {
            // "Gold (Red)"
            const QString name = r.Name + " (" + kPlayerColours[k] + ")";
            (s.*r.AmountField)[k + 1] = int32_t(ReadNumber(r.Amount[k], name, r.Range));
        }
    }
}

void TfrmStartRes::MarkAll(bool random) {
    TMapSettings& s = Settings();
    for (const TResource& r : Resources) {
        for (std::size_t k = 0; k < kPlayers; ++k) (s.*r.RandomField)[k + 1] = random ? 1 : 0;
        for (QCheckBox* box : r.Random) box->setChecked(random);
        for (QLineEdit* amount : r.Amount) amount->setEnabled(!random);
    }
}

void TfrmStartRes::SetAllToRandom() { MarkAll(true); }

void TfrmStartRes::SetNoneToRandom() { MarkAll(false); }

void TfrmStartRes::ResetDefaults() {
    ResetStartResourceDefaults(Settings());
    Fill();
}

}  // namespace terrivox::ui
