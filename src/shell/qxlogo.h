#pragma once
// The first scene: fixes the configuration, the language and the stored progress, loads the text tables on its
// fourth frame and hands over to the title on its hundredth.

#include "shell/qxmain.h"

class QXLogo : public QXMain {
 public:
  static engine::ScenePtr scene();
  static std::shared_ptr<QXLogo> create();
  ~QXLogo() override;

  bool init() override;
  void acting() override;
  void paint() override;

  engine::SpritePtr sprLogo;
  engine::TexturePtr texLogo;
  int logoFrameCount = 0;

 private:
  void pickLanguage();
  void handOver();
};
