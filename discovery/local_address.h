#pragma once
#include <string>

// This computer's own wireless IPv4 address as dotted text; false when there is none.
bool GetLocalAddress(std::wstring& address);
