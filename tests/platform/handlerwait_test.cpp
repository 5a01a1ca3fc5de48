// Steps put off while a handler waits in a prompt run once it has returned.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <memory>

#include "platform/handlerwait.h"
#include "platform/prompts.h"
#include "support/scriptedprompts.h"

namespace {

void settle() { QCoreApplication::processEvents(); }

TEST(HandlerWait, StepsWaitForTheHandlerToReturnAndRunInOrder) {
  QObject context;
  QStringList ran;
  platform::afterHandlerWaits(&context, [&] { ran << "at once"; });
  EXPECT_EQ(ran, QStringList({"at once"}));
  {
    testing_support::ScriptedPrompts prompts;
    prompts.whileOpen = [&] {
      EXPECT_TRUE(platform::handlerWaiting());
      platform::afterHandlerWaits(&context, [&] { ran << "first"; });
      platform::afterHandlerWaits(&context, [&] { ran << "second"; });
      settle();
    };
    platform::message("A message the coach reads for a while");
    EXPECT_FALSE(platform::handlerWaiting());
    // The handler that asked goes on first.
    EXPECT_EQ(ran, QStringList({"at once"}));
    // A second prompt of the same handler: the steps wait for it too.
    prompts.whileOpen = [&] { settle(); };
    platform::message("Another message");
    EXPECT_EQ(ran, QStringList({"at once"}));
  }
  settle();
  EXPECT_EQ(ran, QStringList({"at once", "first", "second"}));
}

TEST(HandlerWait, AStepWhoseObjectHasGoneIsDropped) {
  auto context = std::make_unique<QObject>();
  bool ran = false;
  {
    testing_support::ScriptedPrompts prompts;
    prompts.whileOpen = [&] { platform::afterHandlerWaits(context.get(), [&] { ran = true; }); };
    platform::message("A message");
  }
  context.reset();
  settle();
  EXPECT_FALSE(ran);
}

// A message about something that ended later (a page no program took) does
// not come up over a prompt a handler waits in, but after it.
TEST(HandlerWait, ALaterMessageWaitsForTheOpenPrompt) {
  testing_support::ScriptedPrompts prompts;
  prompts.whileOpen = [&] {
    prompts.whileOpen = nullptr;
    platform::laterMessage("No program could open the page.", "Brellix...View Page", platform::Icon::Exclamation);
    EXPECT_EQ(prompts.texts(), QStringList({"Which page?"}));
  };
  platform::message("Which page?");
  settle();
  EXPECT_EQ(prompts.texts(), QStringList({"Which page?", "No program could open the page."}));
  // With no prompt open it comes at once.
  platform::laterMessage("Again.", "Brellix...View Page", platform::Icon::Exclamation);
  EXPECT_EQ(prompts.texts().size(), 3);
}

}  // namespace
