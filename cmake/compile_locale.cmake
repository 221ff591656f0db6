# Compiles one locale from the sources of Debian's "locales" package:
#   cmake -DLOCALEDEF=... -DSOURCE=fr_FR -DOUTPUT=<folder>/fr_FR.UTF-8 -P compile_locale.cmake
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
execute_process(COMMAND ${LOCALEDEF} -i ${SOURCE} -f UTF-8 ${OUTPUT}
  RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
# localedef exits with 1 after mere warnings, the locale written all the same.
if(NOT EXISTS ${OUTPUT}/LC_NUMERIC)
  message(FATAL_ERROR "localedef could not compile ${SOURCE} (status ${status}; is the package locales installed?):\n${said}")
endif()
