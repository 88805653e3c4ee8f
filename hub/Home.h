#pragma once
// The home panel: the hub's shop menu over any screen, with "new" badges, the supplement shop and
// the tattoo saloon locked below their levels, the settings, and links to the maker's pages.
#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace torvaline {

class Home : public platform::Component {
 public:
  platform::Handle<platform::GameObject> NewFood, NewSupplement, NewBarber, NewTattoo, NewCloth;

  void Start() override;
  void ShowFood();
  void ShowBarber();
  void ShowClothes();
  void ShowSupplement();
  void ShowTattoo();
  void ShowCompetitions();
  void ShowSettings();
  // The three social pages; their addresses are the stored settings "SocialPhotoPage",
  // "SocialNetworkPage" and "SocialVideoPage".
  void OpenPhotoPage();
  void OpenSocialPage();
  void OpenVideoPage();
  void Close();

  static platform::TemplateRef MakeTemplate();
};

}  // namespace torvaline
