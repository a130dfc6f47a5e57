// The keyboard on the pages: the tab order each page's layout gives, and every accelerator in a
// caption leading to its control, wherever the focus is in the main window.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <set>
#include <vector>

#include "PageKit.h"
#include "UiFixture.h"
#include "ui/PlayerColours.h"
#include "ui/SpinEdit.h"
#include "ui/VX32Difficulty.h"
#include "ui/VX32Land.h"
#include "ui/VX32Player.h"
#include "ui/VX32Random.h"
#include "ui/VX32Resources.h"
#include "ui/VX32StartRes.h"
#include "ui/VX32Units.h"
#include "ui/VX32UpgradeCosts.h"

namespace terrivox::ui {
namespace {

// The control a focus stop belongs to: the radio group of a radio button, the spin edit of
// its text box, else the widget itself.
QString ControlName(QWidget* w) {
    // One level up is enough, as the radio buttons and the text box are direct children of their
    // group or spin edit. A widget without a parent falls through to its own name, because
    // qobject_cast of a null pointer gives null.
    QWidget* parent = w->parentWidget();
    if (qobject_cast<QGroupBox*>(parent) || qobject_cast<TSpinEdit*>(parent))
        return parent->objectName();
    return w->objectName();
}

// The controls in the order Tab visits them, each once, from the first one on.
template <typename Page>
QStringList TabOrder() {
    // The order is read from Qt's focus chain and not by pressing Tab, so it does not depend on
    // which control is enabled: a greyed control is listed too, though Tab would pass over it.
    testkit::TOpenPage<Page> p;
    p.Open();
    QStringList order;
    QWidget* client = p.page->widget();
    // The focus chain is a ring, so a walk that begins after the client and stops on reaching it
    // again meets every widget once. The ring can hold widgets of the window outside the client,
    // hence the isAncestorOf test below.
    for (QWidget* w = client->nextInFocusChain(); w != client; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->isHidden() || !client->isAncestorOf(w))
            continue;
        const QString name = ControlName(w);
        // Neighbouring stops of one control count once, so a group of several radio buttons gives
        // a single name. Only neighbours are merged: if another control came between two buttons
        // of a group, the group would appear twice and the comparison would fail.
        if (order.isEmpty() || order.back() != name) order << name;
    }
    return order;
}

// Calls row with 1 to count and strings the results together, so Rows(4, ...) with two names a row
// gives eight. Counting starts at 1 as in the control names, which is why the rows read their
// zero-based lists at k - 1 or i - 1.
QStringList Rows(int count, const std::function<QStringList(int)>& row) {
    QStringList all;
    for (int k = 1; k <= count; ++k) all << row(k);
    return all;
}

TEST(PageKeyboard, TabVisitsTheControlsInTheLayoutsOrder) {
    const QStringList colours = [] {
        QStringList c;
        for (const char* colour : kPlayerColours) c << colour;
        return c;
    }();
    // The entries stand in tab order and there must be eleven of them, one for each call of
    // Rows(11, ...) below. Row 2, for instance, becomes "txtUnitHitPoints" followed by
    // "cbRandomUnitHitPoints".
    const QStringList unitStats = {"VisibleRange", "HitPoints",      "MagicPoints", "BuildTime",
                                   "GoldCost",     "LumberCost",     "OilCost",     "AttackRange",
                                   "BasicDamage",  "PiercingDamage", "Armor"};
    struct Case {
        const char* Page;
        QStringList Actual;
        QStringList Expected;
    };
    // Each TabOrder call opens its page while this table is being built, so all the pages have
    // been walked before the first comparison.
    const Case cases[] = {
        {"Player Options", TabOrder<TfrmPlayer>(),
         Rows(kPlayers,
              [](int k) {
                  return QStringList{QString("rgrace%1").arg(k), QString("cboController%1").arg(k),
                                     QString("cboAI%1").arg(k)};
              })},
        {"Natural Resources",
         TabOrder<TfrmResources>(),
         {"speResGoldMine", "cbResRanGoldMine", "speResOilPat", "cbResRanOilPat", "tbResGoldAmt",
          "cbResGoldAmt", "tbResOilAmt", "cbResOilAmt"}},
        {"Startup Resources", TabOrder<TfrmStartRes>(),
         Rows(kPlayers,
              [&](int k) {
                  QStringList row;
                  for (const char* r : {"Gold", "Lumber", "Oil"})
                      row << QString("txtStart%1%2").arg(r, colours[k - 1])
                          << QString("cbRandomStart%1%2").arg(r, colours[k - 1]);
                  return row;
              })},
        {"Upgrade Costs", TabOrder<TfrmUpgrades>(),
         QStringList{"cbUpgradeSelection"} +
             Rows(4,
                  [](int i) {
                      // Row 2 reads costs[1] and gives "txtUpgradeGoldCost", then
                      // "cbRandomUpgradeGoldCost". The selection list stands before all four rows.
                      const char* costs[] = {"Step", "Gold", "Lumber", "Oil"};
                      return QStringList{QString("txtUpgrade%1Cost").arg(costs[i - 1]),
                                         QString("cbRandomUpgrade%1Cost").arg(costs[i - 1])};
                  })},
        {"Units", TabOrder<TfrmUnits>(),
         QStringList{"cbUnitSelection"} + Rows(11,
                                               [&](int i) {
                                                   return QStringList{
                                                       "txtUnit" + unitStats[i - 1],
                                                       "cbRandomUnit" + unitStats[i - 1]};
                                               })},
        {"Startup Units", TabOrder<TfrmDifficulty>(),
         Rows(kPlayers,
              [](int k) {
                  return QStringList{QString("tbDiff%1").arg(k), QString("cbDiff%1Random").arg(k)};
              })},
        {"Land Attributes",
         TabOrder<TfrmLand>(),
         {"tbLandWater", "cbRandomLandWater", "tbBuildableLand", "cbRandomBuildableLand",
          "tbRivers", "cbMultipleRivers", "cbRandomRivers", "tbLakes", "cbRandomLakes", "tbForest",
          "cbRandomForest", "tbMountains", "cbRandomMountains", "cbEnableShallowWater",
          "cbEnableImpassibleLand", "cbReverseLandAndWaterProperties",
          "cbEnableSecretMountainPasses", "cbBlankMap"}},
        {"Random Method", TabOrder<TfrmRandom>(), {"rgRandomMethod", "tbRandomExtremity"}},
    };
    // The lists are compared as joined text, so a failure prints both orders in full, and the loop
    // still goes on to the other pages.
    for (const Case& c : cases)
        EXPECT_EQ(c.Actual.join(' ').toStdString(), c.Expected.join(' ').toStdString()) << c.Page;
}

// Every label caption with an accelerator leads to a control, or the letter would do nothing.
template <typename Page>
void ExpectAcceleratorsReachControls(const char* page) {
    testkit::TOpenPage<Page> p;
    p.Open();
    int accelerators = 0;
    // The word template is needed because the type of p.page depends on Page; without it the
    // compiler would read the < as a comparison.
    for (QLabel* label : p.page->template findChildren<QLabel*>()) {
        if (!label->text().contains('&')) continue;
        ++accelerators;
        EXPECT_NE(label->buddy(), nullptr) << page << ": " << label->text().toStdString();
    }
    // A page whose labels had lost all their marks would pass the loop without a single check, so
    // at least one is required.
    EXPECT_GT(accelerators, 0) << page;
}

TEST(PageKeyboard, EveryAcceleratorLeadsToAControl) {
    // Only pages with a marked label can be listed here, because the helper fails on a count of
    // zero. The test at the end goes through the whole page table, whatever carries the mark.
    ExpectAcceleratorsReachControls<TfrmPlayer>("Player Options");
    ExpectAcceleratorsReachControls<TfrmResources>("Natural Resources");
    ExpectAcceleratorsReachControls<TfrmStartRes>("Startup Resources");
    ExpectAcceleratorsReachControls<TfrmDifficulty>("Startup Units");
    ExpectAcceleratorsReachControls<TfrmLand>("Land Attributes");
}

// Alt and the marked letter, pressed on an open page in the main window, puts the focus in the
// control the caption names: a label's buddy, a radio group, a check box. Each page is tried
// with the focus on its first control and on the main window's own buttons.
struct TAccelerator {
    QChar Letter;
    QString Caption;
    QWidget* Target;
};

std::vector<TAccelerator> AcceleratorsOf(QWidget* page) {
    std::vector<TAccelerator> found;
    // Takes the letter after the first '&': in "Sea &Level" the mark is at 4 and the letter at 5,
    // 'L'. Captions without a mark, with one at the very end, or whose control is missing or
    // hidden on the page are left out. Upper case makes "&l" and "&L" count as the same letter.
    auto add = [&](const QString& caption, QWidget* target) {
        const int amp = caption.indexOf('&');
        if (amp < 0 || amp + 1 >= caption.size() || !target || !target->isVisibleTo(page)) return;
        found.push_back({caption[amp + 1].toUpper(), caption, target});
    };
    for (QLabel* label : page->findChildren<QLabel*>()) add(label->text(), label->buddy());
    // The target is the group itself, though the focus will land on one of its buttons; the test
    // allows for that.
    for (QGroupBox* group : page->findChildren<QGroupBox*>()) add(group->title(), group);
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        add(button->text(), button);
    return found;
}

// The first control Tab reaches on the page.
QWidget* FirstControl(QWidget* client) {
    // Stricter than the walk in TabOrder: the caller sets the focus on the result, and a hidden or
    // disabled widget would not take it. If nothing qualifies, the client itself is returned.
    for (QWidget* w = client->nextInFocusChain(); w != client; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return w;
    return client;
}

// These tests need the whole main window, since the focus also starts from its own buttons.
class PageAccelerators : public testkit::UiTest {};

TEST_F(PageAccelerators, AltAndTheLetterFocusesTheControl) {
    Start();
    for (const TPageKind& kind : kPageKindTable) {
        Click(kind.ButtonName);
        TVXPage* page = main->Page(kind.Kind);
        ASSERT_NE(page, nullptr) << kind.Caption;
        // Collected anew after each click, because the pointers lead to controls of the open page
        // and the next page button replaces that page.
        const std::vector<TAccelerator> accelerators = AcceleratorsOf(page->widget());
        // A letter marked twice would need pressing twice.
        std::set<QChar> letters;
        // The set is made anew for each page, so a letter may recur on another page but not on the
        // same one. The second member of insert's result is false for a letter already present.
        for (const TAccelerator& a : accelerators)
            EXPECT_TRUE(letters.insert(a.Letter).second)
                << kind.Caption << ": " << a.Caption.toStdString();
        for (const TAccelerator& a : accelerators) {
            SCOPED_TRACE(std::string(kind.Caption) + ": " + a.Caption.toStdString());
            for (bool fromButtons : {false, true}) {
                if (fromButtons)
                    Find<QPushButton>("btGenerateMap")->setFocus();
                else
                    FirstControl(page->widget())->setFocus();
                // The key goes to the widget that has the focus, as a real key press would, so
                // there must be one.
                QWidget* before = QApplication::focusWidget();
                ASSERT_NE(before, nullptr);
                QTest::keyClick(before, a.Letter.toLatin1(), Qt::AltModifier);
                QWidget* now = QApplication::focusWidget();
                // A check box or a label's buddy may take the focus itself, while a radio group
                // passes it to one of its buttons and a spin edit to its text box. A descendant of
                // the target therefore counts as well.
                EXPECT_TRUE(now && (now == a.Target || a.Target->isAncestorOf(now)))
                    << (fromButtons ? "from the buttons" : "from the page") << ", focus on "
                    << (now ? now->objectName().toStdString() : "nothing");
            }
        }
    }
}

}  // namespace
}  // namespace terrivox::ui
