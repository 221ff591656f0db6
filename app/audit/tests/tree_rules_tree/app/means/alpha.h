// Two files of one folder, each of which includes the other's header.
#pragma once
