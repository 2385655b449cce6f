#pragma once
// Helpers of the editor windows' tests: screenshots for people, acting on the
// next modal dialog, waits that always end, and a sound to play.

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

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

// A half-second tone as a 16-bit mono WAV file.
inline std::string ToneWav() {
    constexpr std::uint32_t rate = 8000;
    constexpr std::uint32_t samples = rate / 2;
    std::string wav;
    auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    wav += "RIFF";
    put(36 + samples * 2, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    wav += "data";
    put(samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(i % 16 < 8 ? 6000 : -6000), 2);
    return wav;
}

} // namespace vlm::test
