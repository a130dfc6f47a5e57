// The help page against the pages themselves: every caption a page shows is explained in that
// page's entry, nothing is said of a switch the pages do not show, and each entry says what
// the three bulk buttons do on that page.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "UiFixture.h"
#include "ui/PageKinds.h"
#include "ui/UiResources.h"

namespace terrivox::testkit {
namespace {

QString HelpPage() {
    ui::InitUiResources();
    QFile file(":/help/Terrivox32.html");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Lines break anywhere in the page's source; one blank stands for any run of them.
    return QString::fromUtf8(file.readAll()).simplified();
}

// The help's entry of one page: from its caption to the next entry.
QString EntryOf(const QString& help, const QString& caption) {
    const qsizetype at = help.indexOf("<dt><b>" + caption + "</b>");
    if (at < 0) return {};
    const qsizetype end = help.indexOf(QRegularExpression("<dt>|</dl>"), at + 1);
    return help.mid(at, end - at);
}

// What a control shows as its caption, as the user reads it.
QString CaptionOf(QWidget* w) {
    QString text;
    if (auto* c = qobject_cast<QCheckBox*>(w)) text = c->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    return text.remove('&').replace('\n', ' ').simplified();
}

// Captions every page shares or that only number the rows: told once for all.
bool Generic(const QString& caption) {
    static const QRegularExpression rows("^(\\d \\(|Player|\\()");
    return caption.isEmpty() || caption == "Random" || caption == "Rnd" || caption == "Less" ||
           caption == "More" || rows.match(caption).hasMatch();
}

class HelpTest : public UiTest {};

TEST_F(HelpTest, EachPagesEntryExplainsItsCaptionsAndNoSwitchItLacks) {
    const QString help = HelpPage();
    Start();
    for (const ui::TPageKind& k : ui::kPageKindTable) {
        SCOPED_TRACE(k.Caption);
        Click(k.ButtonName);
        const QString entry = EntryOf(help, k.Caption);
        ASSERT_FALSE(entry.isEmpty()) << "no entry under the page's caption";
        for (const char* bulk : {"Set ALL Random", "Set NONE Random", "Reset Defaults"})
            EXPECT_TRUE(entry.contains(QString("<i>") + bulk + "</i>")) << bulk;
        ui::TVXPage* page = main->Page(k.Kind);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const QString caption = CaptionOf(w);
            if (Generic(caption)) continue;
            const QString bold = "<b>" + caption + "</b>";
            if (w->isVisibleTo(page)) {
                EXPECT_TRUE(entry.contains(bold)) << caption.toStdString();
            } else {
                EXPECT_FALSE(help.contains(bold)) << "hidden: " << caption.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace terrivox::testkit
