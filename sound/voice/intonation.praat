# Festival reads in a level tone. One talks to a small child a little higher, and with more rise and fall.

form Intonation
  sentence Wav_file
endform

median_pitch = 190
range_factor = 1.6

random_initializeWithSeedUnsafelyButPredictably (1)
Read from file: wav_file$
Change gender: 100, 400, 1.0, median_pitch, range_factor, 1.0
Save as WAV file: wav_file$
