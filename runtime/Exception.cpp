/*
 * Moves the message in; Message() and what() then expose that stored string.
 */
#include "runtime/Exception.h"

#include <utility>

Exception::Exception(std::string message) : message_(std::move(message)) {}
