#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// A mesh, material, picture, sound or clip, shared by all that use it.
template <class T>
using Ref = std::shared_ptr<T>;

/// Is shown each resource that a value holds, with its type.
using ResourceVisit = std::function<void(const std::type_info& type, const Ref<const void>& resource)>;

/// The store of content. A resource path has no ending ("Ships/Assault") and is looked up in the folders `data`,
/// `baked` and `packaged` (the fonts) beside the program, or under `share/vantorra` once it is installed.
namespace Resources {

/// The folder of the running program.
std::string ProgramFolder();
/// Looks in one more folder, before the others.
void AddRoot(const std::string& folder);

/// The file of a resource, for an ending such as ".png". A path that leaves the roots finds nothing.
std::optional<std::string> Find(std::string_view path, std::string_view ending);
/// Like Find, but a missing file is a DataError.
std::string Require(std::string_view path, std::string_view ending);
/// The path of every resource with exactly this ending, sorted; ".yaml" does not list "X.material.yaml".
std::vector<std::string> List(std::string_view ending);
std::optional<std::string> ReadText(std::string_view path, std::string_view ending);

namespace detail {
using Loader = Ref<void> (*)(const std::string& path);
Ref<void> LoadCached(const std::type_info& type, std::string_view path, Loader loader);
}  // namespace detail

/// The shared copy of a resource, made on first use by `static Ref<T> T::Load(const std::string& path)`. That gives
/// null for a missing resource and throws a DataError for a malformed one.
template <class T>
Ref<T> Load(std::string_view path) {
    const detail::Loader loader = [](const std::string& name) -> Ref<void> { return T::Load(name); };
    return std::static_pointer_cast<T>(detail::LoadCached(typeid(T), path, loader));
}

std::size_t CountLoaded(const std::type_info& type);
/// Forgets every resource that nothing else refers to.
void ReleaseUnused();
/// Forgets them all.
void ReleaseAll();

}  // namespace Resources
}  // namespace engine
