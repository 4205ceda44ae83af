/*
 * Holds one lasting engine on simulated services and steps it a frame at a time for the fuzz
 * targets. StartEngine builds the sandbox on its first call, and later calls keep the same one, so
 * state in it carries over from input to input. RunFrames and SetAnswer stop the run when it has
 * not been built.
 */
#include "fuzz/support/fuzz_support.h"

#include <memory>
#include <string>

#include "engine/platform/simulated_device.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/service.h"
#include "tests/support/fake_http.h"
#include "tests/support/memory_files.h"
#include "tests/support/patched_shipped_files.h"

namespace quoffles::fuzz {
namespace {

struct Sandbox {
    MemoryFiles files;
    PatchedShippedFiles shipped;
    SimulatedDevice device;
    FakeHttp http;
    HttpResponse answer = HttpResponse::Failure("No answer was set");
    Engine engine;

    Sandbox() {
        ProvideBorrowed<Files>(files);
        ProvideBorrowed<ShippedFiles>(shipped);
        ProvideBorrowed<Device>(device);
        ProvideBorrowed<Http>(http);
        device.FollowFrames();
        // Reads the member at each request, so SetAnswer takes effect without another
        // registration.
        http.On().Answer([this](const HttpRequest&) { return answer; });
    }
};

/// Never destroyed: the engine's own statics may go first at exit.
Sandbox* g_Sandbox = nullptr;

Sandbox& Current() {
    if (!g_Sandbox) Fail("The engine was not started");
    return *g_Sandbox;
}

}  // namespace

void Quiet() {
    // Read once, when the engine's log first writes.
    setenv("SPDLOG_LEVEL", "off", 0);
}

void StartEngine() {
    if (!g_Sandbox) g_Sandbox = new Sandbox();
}

void RunFrames(int count) {
    Sandbox& sandbox = Current();
    for (int i = 0; i < count; ++i) {
        // Emptied every frame, so that the recorded requests do not pile up over a long run.
        sandbox.http.requests.clear();
        sandbox.engine.evFinishBackgroundWork.Raise();
        sandbox.engine.RunFrame(1.0 / 30);
    }
}

void SetAnswer(HttpResponse answer) {
    Current().answer = std::move(answer);
}

void Fail(std::string_view what) {
    // The length is given because a string_view need not end in a null byte.
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace quoffles::fuzz
