#pragma once
// One run of the program on the data folder with a designer over a page of
// a temporary course, for the editor windows' tests.

#include "app/GuiSession.h"
#include "app/QtSettingsStore.h"
#include "designer/DesignerSession.h"
#include "page/ClassDefinitions.h"

#include "fakes/Fakes.h"
#include "fakes/TempFolder.h"

#include <gtest/gtest.h>

namespace vlm::test {

class EditorsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("VELLUMAR_HOME", VLM_DATA_DIR, 1);
        session = std::make_unique<TGuiSession>(
            "/nonexistent/vellumar", TGuiStartOptions{},
            std::make_unique<QtSettingsStore>(QString::fromStdString((dir / "s.conf").string())),
            &prompt);
        ASSERT_TRUE(session->Start());
        ASSERT_TRUE(session->SwitchLanguage(Language()));
        // The designer's own merged definitions, as the designer window loads them.
        definitions = LoadComponentLibrary(definitionsLibrary, session->ProgramDir(), prompt,
                                           session->Language());
        ASSERT_TRUE(definitions);
        designer = std::make_unique<TDesignerSession>(prompt, guids, clock, *definitions,
                                                      &session->Library());
        designer->SetCoursePaths(TCoursePaths::ForProjectFile(dir / "course.vlmproject"));
        const std::filesystem::path page = dir / "course" / "p00001" / "_page.xmp";
        WriteText(page, "<document id=\"{D}\">\r\n  <info />\r\n  <page id=\"{P}\" height=\"550\" "
                        "/>\r\n</document>\r\n");
        ASSERT_TRUE(designer->OpenPage(page, "Page 1"));
    }
    void TearDown() override {
        designer.reset();
        session.reset();
        ::unsetenv("VELLUMAR_HOME");
    }
    virtual std::string Language() const { return "PL"; }

    TempFolder dir;
    FakeUserPrompt prompt;
    FixedGuidSource guids;
    FixedClock clock;
    std::unique_ptr<TGuiSession> session;
    TComponentsCollection definitionsLibrary{prompt};
    std::unique_ptr<TjanXMLTree> definitions;
    std::unique_ptr<TDesignerSession> designer;
};

} // namespace vlm::test
