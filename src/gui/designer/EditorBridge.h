#pragma once
// The page class of property and parameter pages: gives the page its
// `external` object synchronously. A script injected at document creation
// defines the members; each call crosses through prompt() marked by a prefix
// and a secret made for that load, and is answered as JSON. Every member is
// dispatched to a core table; nothing is decided here. Other prompts are
// ordinary prompts, and only pages under the allowed folders (or files the
// dialog prepared itself) get the object.

#include "designer/ExternalTable.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWebEnginePage>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace vlm {

class TEditorBridgePage : public QWebEnginePage {
public:
    // `table` must outlive the page.
    TEditorBridgePage(const TExternalTable& table, std::vector<std::filesystem::path> folders,
                      QObject* parent = nullptr);

    // A single file that gets the bridge too: the prepared copy of a page of
    // the allowed folders, written into the run's working folder.
    void AllowFile(const std::filesystem::path& file);
    bool Allowed(const QUrl& url) const;
    // Members that open windows: they run after the engine's current turn,
    // while the page asks again for the answer.
    void SetDeferredMembers(QStringList members);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                          const QString& defaultValue, QString* result) override;

private:
    void InstallScript(bool withBridge);
    QString Answer(const QString& call) const;

    const TExternalTable& table_;
    std::vector<std::filesystem::path> folders_;
    std::vector<std::filesystem::path> files_;
    QString token_;
    QString pending_; // the parts of a long call received so far
    QStringList deferred_;
    QString deferredAnswer_;
};

// Runs a script in the page and waits for its value, at most `timeoutMs`;
// nothing when it did not answer in time.
std::optional<QVariant> RunScriptAndWait(QWebEnginePage& page, const QString& script,
                                         int timeoutMs = 10000);

// Runs `call` (for example "getValues()") so that a thrown error or a
// missing function comes back as false instead of vanishing in the page.
bool RunPageFunction(QWebEnginePage& page, const QString& call, int timeoutMs = 10000);

// The same without waiting: `done` gets the outcome later, unless `context`
// is gone by then. Used from the engine's own notifications, where a nested
// wait would hold back the page's calls.
void RunPageFunctionThen(QWebEnginePage& page, const QString& call, QObject* context,
                         std::function<void(bool)> done);

} // namespace vlm
