#include "engine/render/Graphics.h"

#include <malloc.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/Camera.h"
#include "engine/render/MadeLog.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/CameraPass.h"
#include "engine/render/backend/GlBackend.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Rect ScreenRect(const Camera& camera, const TextMesh& text) {
    const Bounds box = text.LocalBounds();
    const auto onScreen = [&](Vec3 local) { return camera.WorldToScreenPoint(text.Owner().TransformPoint(local)); };
    Bounds around{onScreen(box.center)};
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f}) around.Encapsulate(onScreen(box.center + box.extents * Vec3(x, y, 0.f)));
    return {around.Min().x, around.Min().y, around.Size().x, around.Size().y};
}

/// The layers that a camera of the scene can show, whether it runs now or not: a menu that is put away with its camera
/// shows them when it opens. Cameras in the templates that the scene keeps count too.
LayerMask LayersOfTheScene() {
    LayerMask shown;
    const auto add = [&](const Object& object) {
        for (const auto& component : object.Components())
            if (const auto* camera = dynamic_cast<const Camera*>(component.get())) shown.bits |= camera->Mask().bits;
    };
    for (const auto& object : World::Current().Objects())
        if (!object->IsDestroyed()) add(*object);
    World::Current().ForEachTemplateObject(add);
    return shown;
}

/// What the renderers of the scene draw where a camera of it can show it, on its objects, active or not, and in the
/// templates that it keeps: what play and the scene's menus can bring out without loading more. The materials and
/// pictures that its components hold, which code gives a renderer or the GUI as a screen opens, count too; a picture
/// alone is drawn as the GUI draws it. What the running cameras show comes first, and the menus that are put away with
/// their cameras after it, as play comes sooner than a pause. Given `templatesRead`, only the templates read after the
/// first that many are visited.
std::vector<GlBackend::Drawing> DrawingsOfTheScene(std::optional<int> templatesRead = std::nullopt) {
    LayerMask running;
    for (const Camera* camera : Camera::All())
        if (camera->IsRunning()) running.bits |= camera->Mask().bits;
    // First what the running cameras show, and then what only the others do.
    const LayerMask all = LayersOfTheScene();
    LayerMask shown = running;
    std::vector<GlBackend::Drawing> drawings;
    // Copies of a material that differ in their colour at most make the same things.
    std::set<std::tuple<std::uint64_t, const Mesh*, bool>> seen;
    std::set<const Texture*> pictures;
    const Ref<Material> gui = Resources::Load<Material>("Materials/Gui");
    bool putAway = false;
    const auto addMaterial = [&](const Ref<Material>& material, const Ref<Mesh>& mesh, bool ownTexture) {
        const bool whole = mesh && Batcher::IsDrawnWhole(*mesh, *material);
        if (seen.emplace(material->BatchKey(), whole ? mesh.get() : nullptr, ownTexture).second)
            drawings.push_back({material, whole ? mesh : nullptr, ownTexture, putAway});
    };
    const ResourceVisit held = [&](const std::type_info& type, const Ref<const void>& resource) {
        if (type == typeid(Material)) {
            addMaterial(std::const_pointer_cast<Material>(std::static_pointer_cast<const Material>(resource)), nullptr,
                        false);
        } else if (type == typeid(Texture) && gui) {
            auto texture = std::const_pointer_cast<Texture>(std::static_pointer_cast<const Texture>(resource));
            if (!pictures.insert(texture.get()).second) return;
            Ref<Material> drawn = gui->Clone();
            drawn->SetTexture(Material::kMainTexture, std::move(texture));
            addMaterial(drawn, nullptr, false);
        } else if (type == typeid(GuiStyle)) {
            std::static_pointer_cast<const GuiStyle>(resource)->VisitResources(held);
        }
    };
    const auto add = [&](const Object& object) {
        if (!shown.Contains(object.Layer())) return;
        for (const auto& component : object.Components()) {
            if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
                const Ref<Mesh> mesh = renderer->DrawnMesh();
                for (const Ref<Material>& material : renderer->DrawnMaterials())
                    addMaterial(material, mesh, renderer->HasOwnTexture());
                if (const Ref<const Texture> own = renderer->OwnTexture()) held(typeid(Texture), own);
            } else {
                component->Type().VisitResources(static_cast<const Component*>(component.get()), held);
            }
        }
    };
    for (const LayerMask layers : {running, LayerMask{all.bits & ~running.bits}}) {
        putAway = layers.bits != running.bits;
        shown = layers;
        if (!templatesRead)
            for (const auto& object : World::Current().Objects())
                if (!object->IsDestroyed()) add(*object);
        World::Current().ForEachTemplateObject(add, templatesRead.value_or(0));
    }
    return drawings;
}

/// A picture now and then, even two in a row, must leave the game as it is: only a run of frames makes ahead at speed.
constexpr int kDrawnInARow = 3;

}  // namespace

struct Graphics::Parts {
    std::unique_ptr<GlBackend> backend;
    std::vector<Handle<Camera>> cameras;  ///< A copy, since callbacks may switch cameras on and off.
    CameraPass pass;
    Batcher batcher;
    GuiCanvas gui;
    /// Shaders would otherwise be compiled anew after each scene load that happens to release them.
    std::vector<Ref<Shader>> shaders;
    int sceneLoads = 0;                  ///< As many as when the last frame was drawn.
    int templatesRead = 0;               ///< Likewise.
    std::vector<std::string> made;       ///< By the last frame drawn, and since the one before.
    std::vector<std::string> madeAhead;  ///< The part of it that was made ahead.
    /// The place in the list of the last camera that drew anything in the last frame, whose work waits for the GUI.
    std::ptrdiff_t lastToDraw = -1;
    int lastDrawn = -1;   ///< The frame count of the last frame that was drawn, however often.
    int drawnInARow = 0;  ///< Frames drawn one after another up to it.
};

namespace {

/// The one that draws the game's frames, for the game's questions.
Graphics* gGraphics = nullptr;

}  // namespace

Graphics::Graphics() : m_Parts(std::make_unique<Parts>()) {
    gGraphics = this;
}

Graphics::~Graphics() {
    if (HasContext()) MadeLog::Stop();
    if (gGraphics == this) gGraphics = nullptr;
}

void Graphics::AttachContext() {
    if (HasContext()) return;
    MadeLog::Start();
    m_Parts->backend = std::make_unique<GlBackend>();
    for (const std::string& path : Resources::List(".shader.yaml"))
        m_Parts->shaders.push_back(Resources::Load<Shader>(path));
}

bool Graphics::HasContext() const {
    return m_Parts->backend != nullptr;
}

void Graphics::DrawFrame(PixelSize surface) {
    Draw(surface, true);
}

void Graphics::Redraw(PixelSize surface) {
    Draw(surface, false);
}

void Graphics::Draw(PixelSize surface, bool runCallbacks) {
    auto& [attached, cameras, pass, batcher, gui, shaders, sceneLoads, templatesRead, made, madeAhead, lastToDraw,
           lastDrawn, drawnInARow] = *m_Parts;
    GlBackend* backend = surface.width > 1 && surface.height > 1 ? attached.get() : nullptr;
    cameras.assign(Camera::All().begin(), Camera::All().end());
    const int loads = World::Current().SceneLoads();
    const bool newScene = backend && std::exchange(sceneLoads, loads) != loads;
    if (backend) {
        const int frame = Time::FrameCount();
        if (frame != lastDrawn) drawnInARow = frame == lastDrawn + 1 ? drawnInARow + 1 : 1;
        lastDrawn = frame;
        backend->BeginFrame(surface, drawnInARow >= kDrawnInARow);
        // The first frame of a scene is drawn behind the fader, and what play brings out later is made in the frames
        // after it, once the pictures of the scene before that this one has no use for are gone. A template that the
        // scene reads later, such as the ship that a player chooses, joins in when it is read.
        const int read = std::exchange(templatesRead, World::Current().TemplatesRead());
        if (newScene) {
            backend->StartScene(DrawingsOfTheScene());
        } else if (read != templatesRead) {
            backend->ReadAheadToo(DrawingsOfTheScene(read));
        }
        if (cameras.empty() || cameras.front()->ClearMode() != Camera::Clear::Color) backend->Clear(kBlack);
    }

    std::ptrdiff_t drewLast = -1;
    for (std::ptrdiff_t place = 0; place < std::ssize(cameras); ++place) {
        const Handle<Camera>& camera = cameras[place];
        if (runCallbacks && camera && camera->IsRunning()) {
            Camera::mCurrent = camera;
            World::Current().RunStep(Step::BeforeRender);
            Camera::mCurrent = nullptr;
        }
        if (!backend || !camera || !camera->IsRunning()) continue;
        if (camera->ClearMode() == Camera::Clear::Color) backend->Clear(camera->Background());
        if (camera->ClearMode() == Camera::Clear::Depth) backend->Clear(std::nullopt);
        pass.Collect(*camera);
        batcher.Clear();
        pass.Draw(batcher);
        backend->Draw(batcher, pass.GetView());
        if (!batcher.Batches().empty()) drewLast = place;
        // A software renderer fills no pixels before it is handed the work, and then fills them on other threads
        // while the next camera is prepared here. Each hand-over costs those threads more than the GUI takes to
        // prepare, so the camera that drew last in the frame before hands its work over with the GUI's.
        if (place != lastToDraw) backend->Flush();
    }

    if (runCallbacks) gui.RunPass();
    if (!backend) return;
    lastToDraw = drewLast;
    batcher.Clear();
    gui.Draw(batcher);
    backend->Draw(batcher, GuiCanvas::GetView());
    backend->EndFrame();
    made = MadeLog::Take();
    madeAhead = MadeLog::TakeAhead();
    // The pictures were freed after the scene load gave memory back, and those of the new scene now fill what they can.
    if (newScene) malloc_trim(0);
}

void Graphics::Present() {
    if (HasContext()) m_Parts->backend->Present();
}

Image Graphics::ReadFrame() {
    return HasContext() ? m_Parts->backend->ReadFrame() : Image();
}

void Graphics::Finish() {
    if (HasContext()) m_Parts->backend->Finish();
}

DrawStatistics Graphics::Statistics() const {
    if (!HasContext()) return {};
    DrawStatistics statistics = m_Parts->backend->Statistics();
    statistics.made = m_Parts->made;
    statistics.madeAhead = m_Parts->madeAhead;
    return statistics;
}

bool Graphics::IsReadingAhead() const {
    return HasContext() && m_Parts->backend->IsReadingAhead();
}

bool Graphics::IsReadingAheadForRunningCameras() const {
    return HasContext() && m_Parts->backend->IsReadingAheadForRunningCameras();
}

bool Graphics::IsMakingAhead() {
    if (!gGraphics || !gGraphics->HasContext()) return false;
    const Parts& parts = *gGraphics->m_Parts;
    if (parts.lastDrawn < Time::FrameCount() - 1 || parts.drawnInARow < kDrawnInARow) return false;
    const World& world = World::Current();
    return parts.backend->IsReadingAheadForRunningCameras() || world.SceneLoads() != parts.sceneLoads ||
           world.TemplatesRead() != parts.templatesRead;
}

std::vector<VisibleText> Graphics::VisibleTexts() const {
    std::vector<VisibleText> texts;
    CameraPass pass;
    for (const Camera* camera : Camera::All()) {
        if (camera->ClearMode() == Camera::Clear::Color) texts.clear();
        pass.Collect(*camera);
        for (const CameraPass::Item& item : pass.Items())
            if (const auto* text = dynamic_cast<const TextMesh*>(item.renderer); text && item.material == 0)
                texts.push_back({text->Text(), ScreenRect(*camera, *text), &text->Owner()});
    }
    m_Parts->gui.AppendVisibleTexts(texts);
    return texts;
}

}  // namespace engine
