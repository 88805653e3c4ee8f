#pragma once
// Shaders by name and materials with named colour, float and texture properties.
// Materials are shared by every renderer that uses them; Renderer::material() gives a renderer
// its own copy, so a change there stays with that one renderer.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Texture2D;

class Shader {
 public:
  explicit Shader(std::string shaderName) : name_(std::move(shaderName)) {}
  const std::string& name() const { return name_; }
  // The shader of that name: one of the built-in ones ("Lit", "Unlit", "Standard", "Skin",
  // "UI/Default", "Sprites/Default") or one registered; none, with a log line, otherwise.
  static std::shared_ptr<const Shader> Find(std::string_view shaderName);
  static std::shared_ptr<const Shader> Register(std::string_view shaderName);

 private:
  std::string name_;
};

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTexture = "_MainTex";

  Material() = default;
  explicit Material(std::string materialName, std::shared_ptr<const Shader> materialShader = nullptr)
      : name(std::move(materialName)), shader(std::move(materialShader)) {}

  std::string name;
  std::shared_ptr<const Shader> shader;

  // Colours: an unset property reads white.
  Color color() const { return GetColor(kColor); }
  void SetColor(Color c) { SetColor(kColor, c); }
  void SetColor(std::string_view property, Color c);
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;

  // Floats: an unset property reads 0.
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property) const;

  // Textures: an unset property reads none.
  std::shared_ptr<const Texture2D> mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::shared_ptr<const Texture2D> t) { SetTexture(kMainTexture, std::move(t)); }
  void SetTexture(std::string_view property, std::shared_ptr<const Texture2D> t);
  std::shared_ptr<const Texture2D> GetTexture(std::string_view property) const;
  bool HasTexture(std::string_view property) const;
  std::vector<std::string> TextureNames() const;

  // A copy named "<name> (Instance)", for one renderer.
  std::shared_ptr<Material> Instance() const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, std::shared_ptr<const Texture2D>, std::less<>> textures_;
};

}  // namespace platform
