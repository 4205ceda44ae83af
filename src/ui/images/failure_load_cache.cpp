#include "ui/images/failure_load_cache.h"

#include "engine/scene/node.h"
#include "ui/images/images.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {

FailureLoadCache::FailureLoadCache(Images& images, BuildDialog dialog)
    : m_Images(images), m_BuildDialog(std::move(dialog)) {
    images.evImagesCacheError.Connect(*this, &FailureLoadCache::Show);
    images.evImagesCacheNotReady.Connect(*this, &FailureLoadCache::CacheNotReady);
}

void FailureLoadCache::Restart() {
    HideOnceLoaded();
    m_Images->Preload(true, true);
    if (m_Dialog) m_Dialog->DestroyNow();
}

void FailureLoadCache::Show() {
    if (m_Dialog) return;
    SceneDirector::FadeOut();
    m_Dialog = m_BuildDialog(GetNode(), [this] { Restart(); });
}

void FailureLoadCache::CacheNotReady() {
    // It answers once: the download that starts here may announce the same again.
    m_Images->evImagesCacheNotReady.Disconnect(*this);
    // A screen that is covered already is uncovered by the level that is on its way. One that shows a
    // level would otherwise stay covered after the download.
    if (!SceneDirector::IsCovered()) HideOnceLoaded();
    SceneDirector::FadeOut();
    m_Images->Preload(false, true);
}

void FailureLoadCache::HideOnceLoaded() {
    m_Hide.Disconnect();
    m_Hide = m_Images->evImagesCacheLoaded.Connect(*this, [this] {
        m_Hide.Disconnect();
        SceneDirector::FadeIn();
    });
}

}  // namespace quoffles
