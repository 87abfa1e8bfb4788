#include "shell/shippedfiles.h"

#include "shell/help.h"

namespace tarvel::shell {

QStringList shippedFiles()
{
    return {help::compiledHelpName(), help::htmlHelpName()};
}

} // namespace tarvel::shell
