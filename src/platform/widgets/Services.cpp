#include "platform/widgets/Services.h"

#include "platform/widgets/Forms.h"

namespace vuvudi {

Services::Services(ProgramFolder& folder_, Random& random_, Sound& sound_, Printer& printer_,
                   MessageBox& messages_, Shell& shell_)
    : folder(folder_),
      random(random_),
      sound(sound_),
      printer(printer_),
      messages(messages_),
      shell(shell_),
      forms_(std::make_unique<Forms>(*this)) {}

Services::~Services() = default;

}  // namespace vuvudi
