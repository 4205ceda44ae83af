#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/singleton.h"
#include "ui/dialogs/base_dialog.h"

namespace quoffles {

class MessageDialog;

/// Owns the dialogs, one of each type, and stacks the open ones. It knows none of them: a dialog is asked for
/// by a request, a plain struct that is declared in the lowest layer that sends it and routed by the feature
/// that owns the dialog.
///
///     struct ShowCraft { std::string bl_kind; DialogResult<CraftOrder> onResult; };
///     DialogManager::Open(ShowCraft{kind, onResult});     // from anywhere
///     dialogs.Route<ShowCraft, CraftDialog>();            // calls CraftDialog::Open(const ShowCraft&)
///
/// A dialog is built when it is first needed. While any is open, multi-touch is off, and the back key closes
/// the top one.
class DialogManager final : public Singleton<DialogManager> {
public:
    /// The order of the manager's canvas. The open dialogs follow it in steps of ten.
    static constexpr int kSortOrder = 1'000;

    /// Adds the manager and its canvas.
    static DialogManager& AddTo(Node& scene);

    // ---- Asking for dialogs. Without a manager there are no dialogs and no routes.

    /// Hands `request` to its route and answers the dialog that took it. A request without a route is logged,
    /// and the answer is empty.
    template <class Request>
    static Handle<BaseDialog> Open(const Request& request) {
        return Send(typeid(Request), &request);
    }

    /// The same for a request that only prepares a dialog's next showing, as quest help's do.
    template <class Request>
    static void Preset(const Request& request) {
        Send(typeid(Request), &request);
    }

    /// The registered dialog of type `T`, or an empty handle.
    template <std::derived_from<BaseDialog> T>
    static Handle<T> GetDialog() {
        return static_cast<T*>(Obtain(typeid(T)));
    }

    /// The dialog to which `Request` is routed, for a layer that cannot name its type; or an empty handle.
    template <class Request>
    static Handle<BaseDialog> GetDialogFor() {
        return Obtain(typeid(Request));
    }

    /// A new message box, not shown yet. Without a title it has the default one. The caller adds buttons and
    /// shows it once; it is destroyed kMessageLifetime seconds after it has closed. Empty without a manager.
    static Handle<MessageDialog> CreateMessageDialog(std::optional<std::string> title, std::string message);
    static constexpr double kMessageLifetime = 2;

    /// `T` is a dialog or a request that is routed to one. Builds nothing. A dialog that a PUSH dialog hides
    /// is still open.
    template <class T>
    static bool IsDialogOpen() {
        return IsOpen(typeid(T));
    }

    // ---- The stack

    bool HasOpenedDialogs() const { return !m_Opened.empty(); }
    int NumberOfOpenedDialogs() const { return static_cast<int>(m_Opened.size()); }
    /// The one opened last, which the back key closes; or an empty handle.
    Handle<BaseDialog> TopDialog() const { return m_Opened.empty() ? nullptr : m_Opened.back(); }

    /// The dialog is on the stack, but not visible yet.
    Signal<BaseDialog&> evDialogDidOpen;
    /// The dialog has hidden and left the stack.
    Signal<BaseDialog&> evDialogDidClose;

    // ---- Wiring

    /// Says how to make a `T`, with copies of `args`. Route does it for a dialog that takes none.
    template <std::derived_from<BaseDialog> T, class... Args>
    void Register(Args... args) {
        AddDialog(typeid(T), [args...](Node& node) -> BaseDialog& { return node.Add<T>(args...); });
    }

    /// Sends each `Request` to `handle`, which does all that the request stands for.
    template <class Request, std::derived_from<BaseDialog> T>
    void Route(std::function<void(T&, const Request&)> handle) {
        if constexpr (std::default_initializable<T>) {
            if (!m_Dialogs.contains(typeid(T))) Register<T>();
        }
        AddRoute(typeid(Request), typeid(T), [handle](BaseDialog& dialog, const void* request) {
            handle(static_cast<T&>(dialog), *static_cast<const Request*>(request));
        });
    }

    /// Sends each `Request` to `T::Open`. For a request without members `T` needs none: it is just shown.
    template <class Request, std::derived_from<BaseDialog> T>
    void Route() {
        Route<Request, T>([](T& dialog, const Request& request) {
            if constexpr (std::is_empty_v<Request> && !requires { dialog.Open(request); }) {
                static_cast<BaseDialog&>(dialog).Show();
            } else {
                dialog.Open(request);
            }
        });
    }

    /// Sends each `Request` to `T::Preset`.
    template <class Request, std::derived_from<BaseDialog> T>
    void RoutePreset() {
        Route<Request, T>([](T& dialog, const Request& request) { dialog.Preset(request); });
    }

    /// The types of the requests that have a route, in the order routed.
    std::vector<const std::type_info*> RoutedRequests() const;

private:
    using Delivery = std::function<void(BaseDialog&, const void* request)>;

    struct Registered {
        std::string name;
        BaseDialog::Factory add;
        Handle<BaseDialog> dialog;
    };

    struct RouteEntry {
        const std::type_info* request;
        std::type_index dialog;
        Delivery deliver;
    };

    void Update() override;
    void OnDestroy() override;

    static Handle<BaseDialog> Send(const std::type_info& type, const void* request);
    /// These take the type of a dialog or of a routed request.
    static BaseDialog* Obtain(std::type_index type);
    static bool IsOpen(std::type_index type);
    Registered* FindDialog(std::type_index type);
    const RouteEntry* FindRoute(std::type_index request) const;

    void AddDialog(const std::type_info& type, BaseDialog::Factory add);
    void AddRoute(const std::type_info& request, const std::type_info& dialog, Delivery deliver);
    BaseDialog& Create(std::string name, const BaseDialog::Factory& add);
    MessageDialog& AddMessageDialog(std::string title, std::string message);

    void Stack(BaseDialog& dialog);
    void Unstack(BaseDialog& dialog);
    /// Shows the dialogs among the lowest `count` that no PUSH dialog covers any more.
    void Uncover(std::size_t count);
    void UpdateCanvasesSortOrder();

    std::unordered_map<std::type_index, Registered> m_Dialogs;
    std::vector<RouteEntry> m_Routes;
    std::vector<Handle<BaseDialog>> m_Opened;  ///< Oldest first.
};

}  // namespace quoffles
