#include "hub/SettingsPanel.h"

#include "hub/Sounds.h"
#include "platform/ui/Widgets.h"
#include "platform/scene/Engine.h"
#include "platform/store/Settings.h"
#include "progress/SettingKeys.h"

namespace torvaline {

using platform::Color;
using platform::GameObject;
using platform::Handle;
using platform::TemplateRef;
using platform::Toggle;
namespace Widgets = platform::Widgets;

void Settings::Start() {
  platform::Settings& prefs = engine().settings();
  auto set = [](Handle<Toggle>& t, bool on) {
    if (Toggle* toggle = t.get()) toggle->SetIsOn(on);
  };
  set(toggleSound, Read(prefs, SettingKeys::kSound) == 1);
  set(toggleMusic, Read(prefs, SettingKeys::kMusic) == 1);
  quality = Read(prefs, SettingKeys::kQuality);
  set(toggleLow, quality == 0);
  set(toggleMedium, quality == 1);
  set(toggleHigh, quality == 2);
  set(toggleInsideGymMirror, Read(prefs, SettingKeys::kInsideGymMirror) == 1);
}

// Without a Sounds instance the tap is neither applied nor stored.
void Settings::SetSound(bool _value) {
  if (Sounds* s = Sounds::instance.get()) s->SetSoundOnOff(_value ? 1 : 0);
}

void Settings::SetMusic(bool _value) {
  if (Sounds* s = Sounds::instance.get()) s->SetMusicOnOff(_value ? 1 : 0);
}

// Sounds also ignores this while no hub is live, so the mirror choice is then not stored.
void Settings::SetInsideGymMirror(bool _value) {
  if (Sounds* s = Sounds::instance.get()) s->SetMirrorOnOff(_value ? 1 : 0);
}

void Settings::Close() { platform::Destroy(&gameObject()); }

TemplateRef Settings::MakeTemplate() {
  return platform::MakeTemplate("Settings", [](GameObject& root) {
    platform::RectTransform::Of(root).SetStretch();
    Settings* s = root.AddComponent<Settings>();
    Widgets::FullScreenImage(root, "Background", Color{0, 0, 0, 0.85f});
    Widgets::AddText(root, "Title", "SETTINGS", {0, 380}, {800, 100}, 64);
    Toggle* sound = Widgets::AddToggle(root, "ToggleSound", "Sound", {-300, 200});
    Toggle* musicToggle = Widgets::AddToggle(root, "ToggleMusic", "Music", {-300, 80});
    Toggle* mirror = Widgets::AddToggle(root, "ToggleMirror", "Mirror", {-300, -40});
    sound->onValueChanged.AddListener(s, [s](bool on) { s->SetSound(on); });
    musicToggle->onValueChanged.AddListener(s, [s](bool on) { s->SetMusic(on); });
    mirror->onValueChanged.AddListener(s, [s](bool on) { s->SetInsideGymMirror(on); });
    s->toggleSound = sound;
    s->toggleMusic = musicToggle;
    s->toggleInsideGymMirror = mirror;
    // The quality toggles only show the stored value: they take no taps.
    const char* names[] = {"Low", "Medium", "High"};
    // Same order as names, so one index picks label, field and height: i = 2 gives High at 200 -
    // 240 = -40.
    Handle<Toggle>* fields[] = {&s->toggleLow, &s->toggleMedium, &s->toggleHigh};
    for (int i = 0; i < 3; ++i) {
      Toggle* t = Widgets::AddToggle(root, std::string("ToggleQuality") + names[i], names[i], {300, 200 - 120.0f * i});
      t->interactable = false;
      *fields[i] = t;
    }
    platform::Button* close = Widgets::AddButton(root, "ButtonClose", "CLOSE", {0, -320});
    close->onClick.AddListener(s, [s] { s->Close(); });
  });
}

}  // namespace torvaline
