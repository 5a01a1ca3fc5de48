/*
 * Lets a test binary run a named scenario in a fresh copy of itself. Scenarios register into a
 * single process-wide table. runChildScenario starts the current executable with an environment
 * variable set to the scenario's name. In the child, playChildScenario looks that name up and runs
 * the scenario, so scenarios must be registered before playChildScenario is called.
 */
#include "support/childscenario.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>

namespace testing_support {
namespace {

// Names the scenario a child run plays.
const char kScenarioVariable[] = "BRELLIX_CHILD_SCENARIO";

QHash<QString, ChildScenario>& scenarios() {
  // A function-local static, built on first use, so registration works from other files' static
  // initializers.
  static QHash<QString, ChildScenario> all;
  return all;
}

}  // namespace

bool registerChildScenario(const QString& name, ChildScenario scenario) {
  // Registering a name again replaces the scenario it had.
  scenarios().insert(name, std::move(scenario));
  return true;
}

std::optional<int> playChildScenario(int& argc, char** argv) {
  const QString name = qEnvironmentVariable(kScenarioVariable);
  // Without the variable this is not a child run.
  if (name.isEmpty()) return std::nullopt;
  const auto found = scenarios().constFind(name);
  // An unknown name ends the child with code 2.
  if (found == scenarios().constEnd()) return 2;
  return (*found)(argc, argv);
}

int runChildScenario(const QString& name, const QProcessEnvironment& environment, int timeoutMs) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(environment);
  env.insert(kScenarioVariable, name);
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start(QCoreApplication::applicationFilePath(), {});
  // On timeout the child is killed and -1 is returned. A crash also gives -1.
  if (!child.waitForFinished(timeoutMs)) {
    child.kill();
    child.waitForFinished();
    return -1;
  }
  return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

}  // namespace testing_support
