/*
 * Binds the names by which scenes are requested to the static functions that build them, so one
 * screen can open another by a string without including its header. Only function addresses are
 * handed over here; no screen is built.
 */
#include "screens/qxconcretemenu.h"
#include "screens/qxdeladsmenu.h"
#include "screens/qxfreeshop.h"
#include "screens/qxhelp.h"
#include "screens/qxlose.h"
#include "screens/qxmainmenu.h"
#include "screens/qxoption.h"
#include "screens/qxourapp.h"
#include "screens/qxselect.h"
#include "screens/qxshop.h"
#include "screens/qxtitle.h"
#include "screens/qxtool.h"
#include "screens/qxtutorial.h"
#include "screens/qxunlemenu.h"
#include "screens/qxwin.h"
#include "screens/screens.h"
#include "shell/scenes.h"

namespace screens {

// Has to run before one of these names is asked for: until QXTitle is registered, for instance,
// makeScene yields null for it and the empty-stack factory in Application falls back to the logo.
void registerScreens() {
  shell::registerScene("QXTitle", &QXTitle::scene);
  shell::registerScene("QXSelect", &QXSelect::scene);
  shell::registerScene("QXWin", &QXWin::scene);
  shell::registerScene("QXLose", &QXLose::scene);
  shell::registerScene("QXOption", &QXOption::scene);
  shell::registerScene("QXHelp", &QXHelp::scene);
  shell::registerScene("QXTutorial", &QXTutorial::scene);
  shell::registerScene("QXMainMenu", &QXMainMenu::scene);
  shell::registerScene("QXConcreteMenu", &QXConcreteMenu::scene);
  shell::registerScene("QXShop", &QXShop::scene);
  shell::registerScene("QXTool", &QXTool::scene);
  shell::registerScene("QXUnleMenu", &QXUnleMenu::scene);
  shell::registerScene("QXDelAdsMenu", &QXDelAdsMenu::scene);
  shell::registerScene("QXFreeShop", &QXFreeShop::scene);
  shell::registerScene("QXOurApp", &QXOurApp::scene);
}

}  // namespace screens
