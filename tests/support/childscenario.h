#pragma once
// Some behaviour shows only when a QApplication quits and is destroyed, which
// the test binary cannot do to its own. Such a test runs this binary again as
// a child process that plays one named scenario instead of the tests, with a
// QApplication of its own from its making to its destruction.
#include <QProcessEnvironment>
#include <QString>

#include <functional>
#include <optional>

namespace testing_support {

// A scenario runs in the child before any QApplication exists; it gets the
// child's arguments and its result is the child's exit code.
using ChildScenario = std::function<int(int& argc, char** argv)>;

// Registers `scenario` under `name`, from a static object of a test file:
//   const bool registered = registerChildScenario("name", [](int& argc, char** argv) { ... });
bool registerChildScenario(const QString& name, ChildScenario scenario);

// For the test main: when this run is a child, plays its scenario and returns
// its exit code (2 for a scenario nobody registered); nothing otherwise.
std::optional<int> playChildScenario(int& argc, char** argv);

// Runs the scenario `name` in a child of this binary, with `environment`
// added to this process's, and waits for it to end. Returns the child's exit
// code; -1 when it crashed or had not ended after `timeoutMs` (it is killed
// then). The child's output goes to this process's.
int runChildScenario(const QString& name, const QProcessEnvironment& environment, int timeoutMs = 60000);

}  // namespace testing_support
