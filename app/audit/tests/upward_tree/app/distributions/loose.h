// A source left at the library's top.
#pragma once
