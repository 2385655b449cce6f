#include "app/ProgramContext.h"

#include "app/Log.h"
#include "common/SystemPorts.h"

#include <gtest/gtest.h>

#include <thread>

namespace vlm {
namespace {

TLanguage LanguageSaying(const std::string& text) {
    TLanguage lang;
    lang.file = TIniFile::FromText("[Misc]\r\nHELLO=" + text + "\r\n");
    return lang;
}

// Two runs side by side: each lookup reads the context made current last,
// and guards ended out of order leave the newest living one current.
TEST(ProgramContext, LookupsFollowTheNewestLivingGuard) {
    TProgramContext pl, en;
    pl.language = LanguageSaying("Witaj");
    pl.config.LanguageCode = "PL";
    pl.contentLanguage = "PL";
    en.language = LanguageSaying("Hello");
    en.config.LanguageCode = "EN";
    en.contentLanguage = "EN";

    const std::string outside = LangText("HELLO");
    auto first = std::make_unique<TUseContext>(pl);
    EXPECT_EQ(LangText("HELLO"), "Witaj");
    {
        auto second = std::make_unique<TUseContext>(en);
        EXPECT_EQ(LangText("HELLO"), "Hello");
        EXPECT_EQ(ProgramConfig().LanguageCode, "EN");
        EXPECT_EQ(ContentLanguage(), "EN");
        first.reset(); // the older guard ends first
        EXPECT_EQ(LangText("HELLO"), "Hello");
        const TUseContext again(pl);
        EXPECT_EQ(ContentLanguage(), "PL");
    }
    EXPECT_EQ(LangText("HELLO"), outside);
}

TEST(ProgramContext, EachThreadHasItsOwn) {
    TProgramContext en;
    en.language = LanguageSaying("Hello");
    const TUseContext use(en);
    std::string seen = "unset";
    std::thread([&] { seen = LangText("HELLO"); }).join();
    EXPECT_EQ(seen, "");
    EXPECT_EQ(LangText("HELLO"), "Hello");
}

TEST(ProgramContext, LogIsTheContextsOrADisabledOne) {
    const SystemClock clock;
    TLog log(clock, TLogIdentity{}, {}, true, true);
    TProgramContext context;
    EXPECT_FALSE(&ProgramLog() == &log);
    context.log = &log;
    const TUseContext use(context);
    EXPECT_EQ(&ProgramLog(), &log);
    InstallProgramLog(nullptr);
    EXPECT_EQ(context.log, nullptr);
    EXPECT_FALSE(ProgramLog().Enabled());
}

} // namespace
} // namespace vlm
