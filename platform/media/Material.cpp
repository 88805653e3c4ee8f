/*
 * Keeps one table of shaders by name for the whole process, and each material's values in separate
 * maps for colours, floats and textures. Finding and registering a shader use the same table, so
 * equal names share one Shader object. A material's getters answer with a default for a missing
 * property and add no entry.
 */
#include "platform/media/Material.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
std::map<std::string, std::shared_ptr<const Shader>, std::less<>>& Shaders() {
  // Built on the first call, so a lookup works even during static initialisation elsewhere.
  static std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders = [] {
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> m;
    for (const char* n : {"Lit", "Unlit", "Standard", "Skin", "UI/Default", "Sprites/Default"})
      m.emplace(n, std::make_shared<const Shader>(n));
    return m;
  }();
  return shaders;
}
}  // namespace

std::shared_ptr<const Shader> Shader::Find(std::string_view shaderName) {
  auto& m = Shaders();
  if (auto it = m.find(shaderName); it != m.end()) return it->second;
  Debug::LogError("Shader.Find: no shader named '" + std::string(shaderName) + "'");
  return nullptr;
}

std::shared_ptr<const Shader> Shader::Register(std::string_view shaderName) {
  auto& m = Shaders();
  // Registering a known name, built-in ones included, returns the existing shader and leaves the
  // table as it is.
  if (auto it = m.find(shaderName); it != m.end()) return it->second;
  auto s = std::make_shared<const Shader>(std::string(shaderName));
  m.emplace(std::string(shaderName), s);
  return s;
}

void Material::SetColor(std::string_view property, Color c) { colors_.insert_or_assign(std::string(property), c); }

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

bool Material::HasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }

void Material::SetFloat(std::string_view property, float v) { floats_.insert_or_assign(std::string(property), v); }

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

// A null texture is stored too: HasTexture then says true, while GetTexture gives null just as for
// an unset property.
void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture2D> t) {
  textures_.insert_or_assign(std::string(property), std::move(t));
}

std::shared_ptr<const Texture2D> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

bool Material::HasTexture(std::string_view property) const { return textures_.find(property) != textures_.end(); }

std::vector<std::string> Material::TextureNames() const {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (auto& [k, v] : textures_) out.push_back(k);
  return out;
}

std::shared_ptr<Material> Material::Instance() const {
  // The property maps are copied, but the shader and the textures stay shared through their
  // pointers.
  auto m = std::make_shared<Material>(*this);
  m->name = name + " (Instance)";
  return m;
}

}  // namespace platform
