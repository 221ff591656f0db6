// The companion file: the problem's data in the Kalder format of a companion
// analysis program, written after the preparation when KALDER names a file.
#pragma once

namespace tarvo {

// Writes dirst.kdrfil on dirst.kdrunt from the subject records of scratch
// unit 2; a unit or file that cannot be used is reported and nothing written.
void ZepKdr();

}  // namespace tarvo
