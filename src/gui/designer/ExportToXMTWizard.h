#pragma once
// The save-as-template wizard (VLMExportToXMT): name, author, version,
// description, and whether the template serves all courses (then with the
// tab it appears under). Finish is offered once what is required is there.

#include "common/WizardForm.h"
#include "designer/ExportToXMT.h"

#include <filesystem>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace vlm {

class TGuiSession;
class TXMPDocument;

class TVLMExportToXMT : public TWizardForm {
    Q_OBJECT
public:
    TVLMExportToXMT(const TXMPDocument& page, const TXMTPlaces& places, TGuiSession& session,
                    QWidget* parent = nullptr);

    // The template written once the wizard closed with OK.
    const std::optional<std::filesystem::path>& Written() const { return written_; }

    // Modal; the template's file, nothing on cancel.
    static std::optional<std::filesystem::path>
    Run(const TXMPDocument& page, const TXMTPlaces& places, TGuiSession& session, QWidget* parent);
    // The same for a page as saved in its file.
    static std::optional<std::filesystem::path> Run(const std::filesystem::path& pageFile,
                                                    const TXMTPlaces& places, TGuiSession& session,
                                                    QWidget* parent);

protected:
    bool FinishAllowed() const override;
    bool Finish() override;

private:
    TXMTRequest Request() const;

    const TXMPDocument& page_;
    TXMTPlaces places_;
    TGuiSession& session_;
    QLineEdit* name_;
    QLineEdit* author_;
    QLineEdit* version_;
    QPlainTextEdit* description_;
    QCheckBox* forAll_;
    QLineEdit* group_;
    std::optional<std::filesystem::path> written_;
};

} // namespace vlm
