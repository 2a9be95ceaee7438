# Writes Debian's machine-readable copyright file: the paragraphs of the
# project's .reuse/dep5, then one stand-alone License paragraph per licence
# text, as the format wants for every licence that the paragraphs name.
#
# -DDEP5: the project's dep5 file
# -DLICENCE_TEXTS: the licence texts, each named after its SPDX identifier
# -DOUTPUT: the copyright file to write
file(READ ${DEP5} copyright)
foreach(path IN LISTS LICENCE_TEXTS)
  get_filename_component(identifier ${path} NAME_WLE)
  file(READ ${path} text)
  string(STRIP "${text}" text)
  # Each line is indented by one space, and an empty line is written as " ."
  # so that the paragraph does not end there. A line of blanks alone would end
  # it too, so trailing blanks go first.
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n \n" "\n .\n" text "${text}")
  string(APPEND copyright "\nLicense: ${identifier}\n${text}\n")
endforeach()
file(WRITE ${OUTPUT} "${copyright}")
