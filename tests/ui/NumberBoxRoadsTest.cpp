// A number box that cannot be stored, on every road that stores its page: the page stays open
// with the refusal shown (naming the box and its range), the focus on the box and its text
// selected, nothing else on the page changed, and the road goes no further (no dialog, no file,
// no Mayhem). A table of boxes x bad values x roads.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <filesystem>
#include <functional>

#include "UiFixture.h"
#include "ui/PageKinds.h"

namespace terrivox::testkit {

namespace {

struct TBox {
    int Kind;
    const char* Control;  // a number box, or a spin edit
    const char* Name;     // as the refusal names it
    const char* Range;    // ", give 0 to 65535"
    const char* OutOfRange;
    const char* Other;  // another box on the page, edited before the road
};

const TBox kBoxes[] = {
    {ui::kUnitsPage, "txtUnitHitPoints", "Hit Points (Footman)", ", give 0 to 65535", "70000",
     "txtUnitArmor"},
    {ui::kUnitsPage, "txtUnitArmor", "Armor (Footman)", ", give 0 to 255", "-1",
     "txtUnitMagicPoints"},
    {ui::kUnitsPage, "txtUnitGoldCost", "Gold Cost (Footman)", ", give 0 to 2550", "2560",
     "txtUnitOilCost"},
    {ui::kUpgradesPage, "txtUpgradeGoldCost", "Gold Cost (Sword Strength 1)", ", give 0 to 65535",
     "99999", "txtUpgradeOilCost"},
    {ui::kUpgradesPage, "txtUpgradeStepCost", "Step Cost (Sword Strength 1)", ", give 0 to 255",
     "300", "txtUpgradeLumberCost"},
    {ui::kStartResPage, "txtStartGoldRed", "Gold (Red)", ", give 0 to 65535", "-1",
     "txtStartOilYellow"},
    {ui::kResourcesPage, "speResGoldMine", "Gold Mines", ", give 0 to 127", "128", "speResOilPat"},
    {ui::kQuickStartPage, "speNumberOfPlayers", "Number of Players", ", give 2 to 8", "9",
     "edMapDesc"},
};

class NumberBoxRoads : public UiTest {
protected:
    // The text box of a number box or spin edit.
    QLineEdit* Edit(const char* name) {
        if (auto* spin = main->findChild<ui::TSpinEdit*>(name)) return spin->Edit();
        return Find<QLineEdit>(name);
    }
    // Everything the page shows, control by control.
    QStringList Shown(QWidget* page) {
        QStringList shown;
        for (QWidget* w : page->findChildren<QWidget*>()) {
            QString value;
            if (auto* edit = qobject_cast<QLineEdit*>(w)) value = edit->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                value = button->isChecked() ? "on" : "off";
            if (auto* slider = qobject_cast<QSlider*>(w)) value = QString::number(slider->value());
            if (auto* list = qobject_cast<QComboBox*>(w)) value = list->currentText();
            shown << w->objectName() + "=" + value + (w->isEnabled() ? "" : " (grey)");
        }
        return shown;
    }
    int FilesInFolder() const {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(Folder.Path())) {
            (void)entry;
            ++files;
        }
        return files;
    }
};

TEST_F(NumberBoxRoads, ABoxThatCannotBeStoredKeepsItsPageOpenOnEveryRoad) {
    struct TRoad {
        const char* Name;
        std::function<void(ui::TVXPage&)> Take;
    };
    const TRoad roads[] = {
        {"another page", [this](ui::TVXPage&) { Click("btRandom"); }},
        {"the same page",
         [this](ui::TVXPage& page) { Click(ui::FindPageKind(page.Kind())->ButtonName); }},
        {"the page's close", [](ui::TVXPage& page) { page.close(); }},
        {"Generate Map", [this](ui::TVXPage&) { Click("btGenerateMap"); }},
        {"Mayhem", [this](ui::TVXPage&) { Click("btMayhem"); }},
        {"Save", [this](ui::TVXPage&) { Trigger("SaveCurrentSettings1"); }},
        {"Load", [this](ui::TVXPage&) { Trigger("LoadConfiguration1"); }},
    };
    for (const TBox& box : kBoxes) {
        SCOPED_TRACE(box.Control);
        StartWith(FourPlayers());
        const int files = FilesInFolder();
        Click(ui::FindPageKind(box.Kind)->ButtonName);
        ui::TVXPage* page = main->Page(box.Kind);
        ASSERT_NE(page, nullptr);
        Edit(box.Other)->setText("7");
        const struct {
            const char* Typed;
            QString Refusal;
        } bad[] = {
            {"abc", QString("%1: \"abc\" is not a whole number%2").arg(box.Name, box.Range)},
            {"", QString("%1: the box is empty%2").arg(box.Name, box.Range)},
            {"99999999999", QString("%1: 99999999999 is not allowed%2").arg(box.Name, box.Range)},
            {box.OutOfRange,
             QString("%1: %2 is not allowed%3").arg(box.Name, box.OutOfRange, box.Range)},
        };
        for (const auto& value : bad) {
            Edit(box.Control)->setText(value.Typed);
            const QStringList shown = Shown(page);
            for (const TRoad& road : roads) {
                SCOPED_TRACE(std::string(road.Name) + " with \"" + value.Typed + "\"");
                platform.Clear();
                // Answers a dialog would take; none may be asked.
                platform.FileAnswers = {QString::fromStdString(Folder / "never.pud"),
                                        QString::fromStdString(Folder / "never.vxp")};
                Edit(box.Control)->deselect();
                Edit(box.Other)->setFocus();
                road.Take(*page);
                EXPECT_EQ(Errors(), value.Refusal);
                ASSERT_EQ(main->Page(box.Kind), page);
                EXPECT_EQ(main->CurrentPage(), box.Kind);
                EXPECT_EQ(QApplication::focusWidget(), Edit(box.Control));
                EXPECT_EQ(Edit(box.Control)->selectedText(), Edit(box.Control)->text());
                EXPECT_EQ(Shown(page), shown);
                EXPECT_TRUE(platform.Dialogs.empty());
                EXPECT_EQ(FilesInFolder(), files);
                EXPECT_EQ(main->Random().Draws(), 0u);
                EXPECT_EQ(main->Settings().RandomStartGold[1], 0);  // no Mayhem
            }
        }
    }
}

}  // namespace
}  // namespace terrivox::testkit
