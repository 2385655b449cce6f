#pragma once
// The program options dialog (frmOptions): automatic update, the preview
// cache's size and its clear button, and the reset to the standard settings.

#include "app/OptionsDialogs.h"

#include <QDialog>
#include <QSpinBox>

#include <filesystem>
#include <functional>

class QCheckBox;

namespace vlm {

class TLanguage;
class TOptions;

// The cache size: digits only, and a text out of range puts the last good
// value back, as the core's rules say; the arrows step within 1..500.
class TCacheSizeBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TCacheSizeBox(QWidget* parent = nullptr);
    std::function<void()> beep;

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Edited(const QString& text);
};

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    TfrmOptions(TVLMXConfig& config, TOptions& options, std::filesystem::path programDir,
                std::function<void()> clearCache, const TLanguage& lang, QWidget* parent = nullptr);

    // OK stores the cache size and the automatic update; Cancel nothing.
    void accept() override;

private:
    void Show(const TProgramOptionsValues& values);

    TVLMXConfig& config_;
    TOptions& options_;
    std::filesystem::path programDir_;
    QCheckBox* autoUpdate_;
    QCheckBox* autoSave_;
    TCacheSizeBox* cacheSize_;
};

} // namespace vlm
