#include "screens/qxhelp.h"
#include "screens/qxoption.h"
#include "screens/qxselect.h"
#include "screens/qxtitle.h"
#include "screens/qxtutorial.h"
#include "screens/qxwin.h"
#include "screens/screens.h"
#include "shell/scenes.h"

namespace screens {

void registerScreens() {
  shell::registerScene("QXTitle", &QXTitle::scene);
  shell::registerScene("QXSelect", &QXSelect::scene);
  shell::registerScene("QXWin", &QXWin::scene);
  shell::registerScene("QXOption", &QXOption::scene);
  shell::registerScene("QXHelp", &QXHelp::scene);
  shell::registerScene("QXTutorial", &QXTutorial::scene);
}

}  // namespace screens
