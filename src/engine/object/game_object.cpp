/*
 * Carries changes of an object's active state, hierarchy and scene down to whatever they affect
 * below it. Adding a component ends in the scene's Register and SetActive ends in
 * PropagateActivation, and both may run hooks. Hooks can call back into the object, so its own
 * fields are updated before they run.
 */
#include "engine/object/game_object.h"

#include "engine/object/lifecycle.h"
#include "engine/object/rect_transform.h"
#include "engine/object/scene.h"
#include "engine/object/scene_manager.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, TransformKind kind) : ownerScene(&scene) {
    objectName = std::move(name);
    std::unique_ptr<Transform> t;
    if (kind == TransformKind::Rect)
        t = std::make_unique<RectTransform>();
    else
        t = std::make_unique<Transform>();
    // Taken before the move below empties `t`. The transform bypasses Attach, so its owner is set
    // here and it does not register with the scene.
    transformComponent = t.get();
    t->owner = this;
    t->ownerTransform = transformComponent;
    components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, TransformKind kind) {
    return SceneManager::GetActiveScene().CreateGameObject(std::move(name), kind);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transformComponent; t; t = t->parent())
        if (!t->gameObject().active) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    // Under an inactive ancestor `was` and `now` are both false whatever the flag says, so no hook
    // runs.
    bool was = activeInHierarchy();
    active = value;
    bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::PropagateActivation(bool nowActive) {
    // The size is read again each turn because a hook may add components.
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (nowActive) {
            Lifecycle::Activate(c);
        } else {
            Lifecycle::Deactivate(c);
            c.StopAllCoroutines();
        }
        // A hook may switch the object again; the newer call has propagated its own state.
        if (activeInHierarchy() != nowActive) return;
    }
    // A copy, since hooks may reparent children. A child whose own flag is off was inactive before
    // and stays so, so its subtree is passed over.
    std::vector<Transform*> kids = transformComponent->children;
    for (Transform* child : kids)
        if (child->gameObject().active) child->gameObject().PropagateActivation(nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t contactHooks) {
    component->owner = this;
    component->ownerTransform = transformComponent;
    Component& c = *component;
    components.push_back(std::move(component));
    ++componentEdits;
    HierarchyChanged();
    if (!Lifecycle::IsBehaviour(c)) return;
    // Done before Register, whose Awake may add further components, so that handlers stay in
    // component order.
    if (contactHooks != 0) handlers.push_back({&c, contactHooks});
    ownerScene->Register(c);
}

void GameObject::Remove(const Component& component) {
    std::erase_if(handlers, [&](const ContactHandler& h) { return h.component == &component; });
    std::erase_if(components, [&](auto& p) { return p.get() == &component; });
}

GameObject* GameObject::ParentObject() const {
    return transformComponent->parent() ? &transformComponent->parent()->gameObject() : nullptr;
}

int GameObject::ChildObjectCount() const { return transformComponent->childCount(); }

GameObject& GameObject::ChildObject(int index) const {
    return transformComponent->GetChild(index).gameObject();
}

bool GameObject::IsGone(const Component& c) { return Lifecycle::IsDestroyed(c); }

// Remembered compares only an object's own count, so the whole subtree has to be counted up.
void GameObject::HierarchyChanged() {
    ++hierarchyEdits;
    for (Transform* child : transformComponent->children) child->gameObject().HierarchyChanged();
}

void GameObject::MoveToScene(Scene& target) {
    if (ownerScene == &target) return;
    target.Adopt(ownerScene->Release(*this));
    for (Transform* child : transformComponent->children) child->gameObject().MoveToScene(target);
}

}  // namespace engine
