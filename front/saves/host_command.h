#pragma once
// One host command awaited from a flow: the JSON result, or a
// std::runtime_error with the host's error text.
#include <string>

#include <nlohmann/json.hpp>

#include "core/task.h"

namespace saves {

core::Task<nlohmann::json> invokeHostCommand(std::string command, nlohmann::json args);

}  // namespace saves
