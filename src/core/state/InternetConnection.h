/*
 * Names two connection states; zero, the value-initialised one, is Connected.
 */
#pragma once

namespace quillory {

enum class InternetConnection { Connected = 0, NotConnected = 1 };

}  // namespace quillory
