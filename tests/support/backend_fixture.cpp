/*
 * Coroutine wrappers that await a task and leave its outcome in a caller's variable, which must
 * outlive the wrapper.
 */
#include "support/backend_fixture.h"

namespace testing_support {

engine::Task<void> BackendFixture::into(engine::Task<engine::Json> task, std::optional<engine::Json>& out) {
    out = co_await std::move(task);
}

engine::Task<void> BackendFixture::into_void(engine::Task<void> task, bool& done) {
    co_await std::move(task);
    done = true;
}

}  // namespace testing_support
