// The maker's address file on any bytes: what comes out is empty or a web address that
// the shell would open, taken from the file's first line.

#include <string>

#include "FuzzCheck.h"
#include "platform/WebAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = vuvudi::fuzz::asText(data, size);
    const std::string address = vuvudi::webAddressFromSettings(input);
    if (address.empty()) return 0;
    FUZZ_CHECK(vuvudi::isWebAddress(address), "an address the shell would refuse");
    const std::string_view firstLine = input.substr(0, input.find_first_of("\r\n"));
    FUZZ_CHECK(firstLine.find(address) != std::string_view::npos, "an address not on the first line");
    FUZZ_CHECK(vuvudi::webAddressFromSettings(address + "\r\n") == address, "an address does not read back");
    return 0;
}
