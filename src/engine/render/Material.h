#pragma once

#include "engine/math/Color.h"
#include "engine/render/Shader.h"

namespace engine {

/// A shader with values for its parameters. Every material has "_Color", which tints and fades it, and "_MainTex".
/// Setting a parameter that the shader lacks does nothing, and reading one gives zero.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr int kOpaqueQueue = 2000, kTransparentQueue = 3000;

    explicit Material(Ref<Shader> shader);
    /// From X.material.yaml.
    static Ref<Material> Load(const std::string& path);
    static Ref<Material> Read(const DataNode& node);
    Ref<Material> Clone() const { return std::make_shared<Material>(*this); }

    /// The last part of the resource path; empty for one written in place.
    const std::string& Name() const { return m_Name; }
    bool Has(std::string_view parameter) const { return m_Shader->Find(parameter).has_value(); }

    /// "_Color".
    Color GetColor() const;
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    Color GetColor(std::string_view parameter) const;
    void SetColor(std::string_view parameter, Color color);
    float GetFloat(std::string_view parameter) const { return GetVector(parameter).x; }
    void SetFloat(std::string_view parameter, float value) { SetVector(parameter, Vec4(value, 0.f, 0.f, 0.f)); }
    /// A keyword is a parameter that is 0 or 1.
    void SetKeyword(std::string_view keyword, bool on) { SetFloat(keyword, on ? 1.f : 0.f); }
    Vec4 GetVector(std::string_view parameter) const;
    void SetVector(std::string_view parameter, Vec4 value);

    /// A texture repeats once it has an offset or a scale, or when its data says so.
    Ref<Texture> GetTexture(std::string_view parameter = kMainTexture) const;
    void SetTexture(std::string_view parameter, Ref<Texture> texture);
    Vec2 TextureOffset(std::string_view parameter = kMainTexture) const;
    void SetTextureOffset(std::string_view parameter, Vec2 offset);
    Vec2 TextureScale(std::string_view parameter = kMainTexture) const;
    void SetTextureScale(std::string_view parameter, Vec2 scale);

    Blend GetBlend() const { return m_State.blend; }
    /// Lower queues are drawn first.
    int Queue() const { return m_State.queue.value_or(GetBlend() == Blend::Opaque ? kOpaqueQueue : kTransparentQueue); }
    void SetQueue(int queue) { m_State.queue = queue; }

    const Shader& GetShader() const { return *m_Shader; }
    const DrawState& State() const { return m_State; }
    /// In the order of the shader's parameters.
    const std::vector<Shader::Value>& Values() const { return m_Values; }
    /// Equal for materials whose shader and parameters, "_Color" aside, are the same, so that they can share a draw.
    std::uint64_t BatchKey() const;

private:
    std::string m_Name;
    Ref<Shader> m_Shader;
    DrawState m_State;
    std::vector<Shader::Value> m_Values;
    mutable std::uint64_t m_BatchKey = 0;  ///< 0 after a change.
};

}  // namespace engine
