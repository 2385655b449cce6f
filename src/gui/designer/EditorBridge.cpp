/*
 * Gives a web page a window.external object backed by a TExternalTable. An injected script turns
 * each property read and method call into JSON and sends it through window.prompt, prefixed with a
 * per-document token. javaScriptPrompt catches those prompts, joins the parts, calls the table and
 * answers with {"v":…} or {"e":…}. Each main-frame navigation installs the script again with a new
 * token, and only for local files that are allowed. Deferred members first answer "wait" and run
 * on a zero timer while the script polls. Separate helpers run script, either waiting with a
 * timeout or calling back later.
 */
#include "designer/EditorBridge.h"

#include "common/QtText.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <cmath>
#include <memory>

namespace vlm {

namespace fs = std::filesystem;

namespace {

const QString kPrefix = QStringLiteral("vlm-external:");
const QString kScriptName = QStringLiteral("vlmExternalBridge");
// The answer that makes the script sleep for about 40 ms and then poll with "?".
const QString kWait = QStringLiteral("{\"w\":1}");

// The page's text reaches us cut at 10,240 characters: calls go in parts
// well below that, whatever the prefix and token add.
constexpr int kPartLength = 8000;

// The script defining `external`; TOKEN, PROPS and METHODS are filled in.
const char* const kBridgeScript = R"JS((function () {
  var P = "%1", N = %2, send = window.prompt.bind(window);
  function call(name, args) {
    var a = [];
    for (var i = 0; i < args.length; i++) {
      var v = args[i], t = typeof v;
      a.push(v === null || v === undefined ? null : t === "number" || t === "boolean" ? v : String(v));
    }
    var msg = JSON.stringify({ m: name, a: a }), at = 0;
    for (; msg.length - at > N; at += N) send(P + "+" + msg.substr(at, N));
    var r = JSON.parse(send(P + "=" + msg.substr(at)));
    // A dialog runs outside the engine's turn: ask again until it answers.
    while (r.hasOwnProperty("w")) {
      for (var until = Date.now() + 40; Date.now() < until;) {}
      r = JSON.parse(send(P + "?"));
    }
    if (r.hasOwnProperty("e")) throw new Error(r.e);
    return r.v;
  }
  var ext = {}, props = %3, methods = %4;
  props.forEach(function (n) {
    Object.defineProperty(ext, n, { get: function () { return call(n, []); }, enumerable: true });
  });
  methods.forEach(function (n) {
    ext[n] = function () { return call(n, Array.prototype.slice.call(arguments)); };
  });
  Object.freeze(ext);
  Object.defineProperty(window, "external", { value: ext, writable: false, configurable: false });
})();)JS";

// Four random 64-bit numbers in base 36, joined. Prompts from an earlier document carry the old
// token and go to the default handling.
QString NewToken() {
    QString token;
    for (int i = 0; i < 4; ++i)
        token += QString::number(QRandomGenerator::system()->generate64(), 36);
    return token;
}

bool Within(const fs::path& file, const fs::path& folder) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) // a trailing separator
            continue;
        if (f == file.end() || *f != *d)
            return false;
    }
    return true;
}

// Resolves links and ".." where it can. If that fails, it falls back to lexical normalization.
fs::path Normal(const fs::path& path) {
    std::error_code ec;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : canonical;
}

TExternalValue ValueOf(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool:
        return TExternalValue::Boolean(value.toBool());
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers below 9e15 in size become Number, so 3.0 becomes 3. Others become text
        // with 17 significant digits, so 2.5 becomes "2.5". Arrays, objects and null become Null.
        if (std::trunc(number) == number && std::fabs(number) < 9.0e15)
            return TExternalValue::Number(static_cast<long long>(number));
        return TExternalValue::Text(FromQt(QString::number(number, 'g', 17)));
    }
    case QJsonValue::String:
        return TExternalValue::Text(FromQt(value.toString()));
    default:
        return TExternalValue::Null();
    }
}

QJsonValue JsonOf(const TExternalValue& value) {
    switch (value.kind) {
    case TExternalValue::Kind::Boolean:
        // Only the text "true" reads as true.
        return value.text == "true";
    case TExternalValue::Kind::Number:
        return static_cast<double>(std::stoll(value.text));
    case TExternalValue::Kind::Text:
        return ToQt(value.text);
    case TExternalValue::Kind::Null:
        break;
    }
    return QJsonValue::Null;
}

QString Compact(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

TEditorBridgePage::TEditorBridgePage(const TExternalTable& table, std::vector<fs::path> folders,
                                     QObject* parent)
    : QWebEnginePage(parent), table_(table) {
    // Folders are normalized once here, the same way as the URLs checked later.
    for (const fs::path& folder : folders)
        folders_.push_back(Normal(folder));
}

void TEditorBridgePage::SetDeferredMembers(QStringList members) {
    deferred_ = std::move(members);
}

void TEditorBridgePage::AllowFile(const fs::path& file) {
    files_.push_back(Normal(file));
}

bool TEditorBridgePage::Allowed(const QUrl& url) const {
    // Only local files pass. A file passes if it matches an allowed file exactly or lies inside an
    // allowed folder.
    if (!url.isLocalFile())
        return false;
    const fs::path file = Normal(fs::path(url.toLocalFile().toStdString()));
    for (const fs::path& allowed : files_)
        if (file == allowed)
            return true;
    for (const fs::path& folder : folders_)
        if (Within(file, folder))
            return true;
    return false;
}

void TEditorBridgePage::InstallScript(bool withBridge) {
    QWebEngineScriptCollection& scripts = this->scripts();
    // Old copies are removed, so at most one bridge script is installed.
    for (const QWebEngineScript& old : scripts.find(kScriptName))
        scripts.remove(old);
    // A new token, with the pending parts and deferred answer dropped, keeps half-sent calls from
    // the previous document out of the next one.
    token_ = NewToken();
    pending_.clear();
    deferredAnswer_.clear();
    // Without the bridge, the script is still removed and the token still changes.
    if (!withBridge)
        return;
    QJsonArray props, methods;
    for (const std::string& name : table_.Names())
        (table_.IsReadOnlyProperty(name) ? props : methods).append(QString::fromStdString(name));
    QWebEngineScript script;
    script.setName(kScriptName);
    // Injected when the document is created, in the main world, so the page's own scripts already
    // see external. It is not injected into subframes.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    // The placeholders are, in order: the prefix with token and colon, the part length, the
    // property names and the method names as JSON arrays.
    script.setSourceCode(
        QString::fromLatin1(kBridgeScript)
            .arg(kPrefix + token_ + ":")
            .arg(kPartLength)
            .arg(QString::fromUtf8(QJsonDocument(props).toJson(QJsonDocument::Compact)))
            .arg(QString::fromUtf8(QJsonDocument(methods).toJson(QJsonDocument::Compact))));
    scripts.insert(script);
}

bool TEditorBridgePage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                                bool isMainFrame) {
    // A new document in the main frame: a new secret, and the bridge only
    // for the pages that may have it.
    if (isMainFrame)
        InstallScript(Allowed(url));
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

bool TEditorBridgePage::javaScriptPrompt(const QUrl& securityOrigin, const QString& msg,
                                         const QString& defaultValue, QString* result) {
    const QString marker = kPrefix + token_ + ":";
    // Prompts without the marker, prompts arriving while no token is set, and prompts from a page
    // that is no longer allowed get the default handling.
    if (token_.isEmpty() || !msg.startsWith(marker) || msg.size() <= marker.size() ||
        !Allowed(url()))
        return QWebEnginePage::javaScriptPrompt(securityOrigin, msg, defaultValue, result);
    // The character after the marker picks the case: '+' is a part, '?' is a poll, and anything
    // else ('=' from the script) is the last part.
    const QChar kind = msg.at(marker.size());
    const QString part = msg.mid(marker.size() + 1);
    if (kind == u'+') {
        pending_ += part;
        *result = QString();
        return true;
    }
    if (kind == u'?') { // a deferred call's answer, once there is one
        *result = deferredAnswer_.isEmpty() ? kWait : deferredAnswer_;
        // Cleared after handing it out, so an answer is given once.
        deferredAnswer_.clear();
        return true;
    }
    const QString call = pending_ + part;
    pending_.clear();
    // Malformed JSON gives an empty name. Unless that name is listed as deferred, Answer replies
    // with a "Malformed call" error.
    const QString member = QJsonDocument::fromJson(call.toUtf8()).object().value("m").toString();
    if (!deferred_.contains(member)) {
        *result = Answer(call);
        return true;
    }
    // A member that opens a window runs after this turn of the engine:
    // inside it, no page (a preview in that window) could load.
    deferredAnswer_.clear();
    // A navigation before the timer fires changes token_, and the answer is then dropped.
    const QString token = token_;
    QTimer::singleShot(0, this, [this, call, token] {
        if (token == token_) // the page is still the one that asked
            deferredAnswer_ = Answer(call);
    });
    *result = kWait;
    return true;
}

// Turns a call into its reply. Errors from the table's call become "e" with their message.
QString TEditorBridgePage::Answer(const QString& call) const {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(call.toUtf8(), &error);
    QJsonObject answer;
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        answer["e"] = QStringLiteral("Malformed call");
        return Compact(answer);
    }
    const QJsonObject object = document.object();
    TExternalArgs args;
    // A missing "a" gives no arguments.
    for (const QJsonValue& arg : object["a"].toArray())
        args.push_back(ValueOf(arg));
    try {
        answer["v"] = JsonOf(table_.Call(FromQt(object["m"].toString()), args));
    } catch (const EExternalCall& failure) {
        answer["e"] = ToQt(failure.what());
    }
    return Compact(answer);
}

// Runs script and waits in a nested event loop until the result arrives or timeoutMs passes. On
// timeout it returns nothing.
std::optional<QVariant> RunScriptAndWait(QWebEnginePage& page, const QString& script,
                                         int timeoutMs) {
    // The answer may come after the wait has given up: it then lands in
    // the shared state, not in this frame.
    struct State {
        std::optional<QVariant> value;
        QEventLoop* loop = nullptr;
    };
    // The shared State outlives this frame, so a late callback still writes to valid memory.
    auto state = std::make_shared<State>();
    QEventLoop loop;
    state->loop = &loop;
    page.runJavaScript(script, [state](const QVariant& result) {
        state->value = result;
        if (state->loop)
            state->loop->quit();
    });
    // The timer is parented to the loop and goes away with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // If the result has already arrived, no loop runs.
    if (!state->value)
        loop.exec();
    // A later callback then finds no loop to quit.
    state->loop = nullptr;
    return state->value;
}

namespace {

QString Guarded(const QString& call) {
    // Wraps the call so it yields true when it runs without throwing and false when it throws. For
    // example, "getValue()" becomes (function(){try{getValue();return true;}catch(e){return
    // false;}})().
    return QStringLiteral("(function(){try{%1;return true;}catch(e){return false;}})()").arg(call);
}

} // namespace

bool RunPageFunction(QWebEnginePage& page, const QString& call, int timeoutMs) {
    const auto value = RunScriptAndWait(page, Guarded(call), timeoutMs);
    // A timeout counts as false.
    return value && value->toBool();
}

void RunPageFunctionThen(QWebEnginePage& page, const QString& call, QObject* context,
                         std::function<void(bool)> done) {
    // If context is destroyed before the result comes, done is not called.
    QPointer<QObject> alive(context);
    page.runJavaScript(Guarded(call), [alive, done = std::move(done)](const QVariant& result) {
        if (alive)
            done(result.toBool());
    });
}

} // namespace vlm
