#include "ui/images/failure_load_cache.h"

#include "ui/images/images.h"
#include "ui/scenes/scene_director.h"

namespace quoffles {

FailureLoadCache::FailureLoadCache(Images& images, NodeTemplate dialog)
    : m_Images(images), m_BuildDialog(std::move(dialog)) {
    images.evImagesCacheError.Connect(*this, &FailureLoadCache::Show);
    images.evImagesCacheNotReady.Connect(*this, &FailureLoadCache::CacheNotReady);
}

void FailureLoadCache::Restart() {
    if (m_Dialog) m_Dialog->DestroyNow();
    HideOnceLoaded();
    m_Images->Preload(true, true);
}

void FailureLoadCache::Show() {
    if (m_Dialog) return;
    SceneDirector::FadeOut();
    m_Dialog = GetNode().AddChild("ContentError", m_BuildDialog);
}

void FailureLoadCache::CacheNotReady() {
    // The download that starts here announces the same again.
    m_Images->evImagesCacheNotReady.Disconnect(*this);
    // A screen that is covered already is uncovered by the level that is on its way.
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
