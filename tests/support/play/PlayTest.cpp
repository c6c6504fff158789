/*
 * Runs script lines under the current test's name and turns a failure report into an exception
 * that gives the caller's file and line.
 */
#include "support/play/PlayTest.h"

#include "playtest/Failure.h"
#include "playtest/Script.h"

void PlayTest::play(std::string_view script, std::source_location caller) {
    const char* name = testing::UnitTest::GetInstance()->current_test_info()->name();
    if (const auto report = playtest::runScript(harness, name, script)) {
        throw playtest::Failure("{}:{}: {}", caller.file_name(), caller.line(), *report);
    }
}
