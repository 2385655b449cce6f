#pragma once
// Helpers of the editor windows' tests: screenshots for people, acting on the
// next modal dialog, and waits that always end.

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace vlm::test {

// With VLM_SCREENSHOTS set (a folder), the window is saved there.
inline void Shot(QWidget& window, const char* name) {
    const QByteArray folder = qgetenv("VLM_SCREENSHOTS");
    if (!folder.isEmpty())
        window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// Does `act` on the modal dialog of this object name once it is shown;
// gives up after `tries` looks (a test must never hang on a dialog).
inline void OnDialog(const QString& name, std::function<void(QWidget&)> act, int tries = 400) {
    QTimer::singleShot(50, [name, act = std::move(act), tries] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && dialog->objectName() == name)
            act(*dialog);
        else if (tries > 0)
            OnDialog(name, act, tries - 1);
        else if (dialog) // unblock the test; it fails on what follows
            dialog->close();
    });
}

// Chooses the entry of a list with the keyboard, as an author would.
inline void Choose(QWidget& dialog, const char* list, const QString& caption) {
    auto* combo = dialog.findChild<QComboBox*>(list);
    ASSERT_TRUE(combo) << list;
    ASSERT_TRUE(combo->isEnabled()) << list;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < combo->count() && combo->currentText().trimmed() != caption; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_EQ(combo->currentText().trimmed(), caption) << list;
}

} // namespace vlm::test
