// Driving one settings page as a user does: open it on a record, find its controls by their
// program names, click, choose and type.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>

#include "common/FirstRunRecord.h"
#include "settings/MapSettings.h"
#include "ui/PageBase.h"
#include "ui/ScriptedPlatform.h"

namespace terrivox::testkit {

// A page open on its own record, filled as the main window fills a new page; error boxes go
// to the scripted platform.
template <typename Page>
struct TOpenPage {
    TMapSettings Record = FirstRunRecord();
    ui::TScriptedPlatform Platform;
    ui::TPageHost Host{Record, Platform, {}};
    std::unique_ptr<Page> page;

    Page& Open() {
        page.reset();
        page = std::make_unique<Page>(Host);
        page->Fill();
        return *page;
    }
    // The control of that program name; fails the test when the page has none.
    template <typename T>
    T* Get(const QString& name) const {
        T* w = page->template findChild<T*>(name);
        EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
        return w;
    }
    // The error boxes shown so far.
    std::vector<QString> Errors() const { return Platform.Texts(ui::TMessageKind::Error); }
};

// The user picks the item with that caption from a drop-down list.
inline void UserChooses(QComboBox* list, const QString& caption) {
    const int i = list->findText(caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << "no item " << caption.toStdString();
    list->setCurrentIndex(i);
    emit list->activated(i);
}

// The option of a radio group with that caption.
inline QRadioButton* Option(QWidget* group, const QString& caption) {
    for (QRadioButton* b : group->findChildren<QRadioButton*>())
        if (b->text() == caption) return b;
    ADD_FAILURE() << "no option " << caption.toStdString();
    return nullptr;
}

inline void UserTypes(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
}

}  // namespace terrivox::testkit
