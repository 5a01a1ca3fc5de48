#include "shell/help.h"

namespace shell {

void ShowHelpTopic(int) {}

}  // namespace shell
