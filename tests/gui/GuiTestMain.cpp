// One application object for every GUI test, made as the program makes it.

#include "render/WebEngineSetup.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    vlm::WithoutEngineSanitizerReports(argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The configuration of whoever runs the tests (their language, say) must
    // not change what the tests see: a fresh, empty configuration folder.
    std::string config =
        (std::filesystem::temp_directory_path() / "gui-test-config-XXXXXX").string();
    const bool ownConfig = ::mkdtemp(config.data()) != nullptr;
    if (ownConfig)
        ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    vlm::PrepareWebEngine();
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    if (ownConfig) {
        std::error_code ec;
        std::filesystem::remove_all(config, ec);
    }
    return result;
}
