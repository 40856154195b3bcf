// The search for a sound card. It finds the one that the machine's probes describe.
#pragma once

extern int ct_io_addx;  // the port, once the card has been found
extern int ct_int_num;  // its interrupt, once that has been found

bool sbc_scan_card();
bool sbc_scan_int();
