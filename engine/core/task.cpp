/*
 * Turns a stored exception into a log line by rethrowing it, since an exception_ptr gives no
 * direct access to the message.
 */
#include "engine/core/task.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine::detail {

void report_root_task_error(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log::error("Task", std::string("a task ended with an error: ") + e.what());
    } catch (...) {
        log::error("Task", "a task ended with an unknown error");
    }
}

}  // namespace engine::detail
