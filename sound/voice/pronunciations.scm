;; Words that Festival's dictionary lacks or gets wrong: each syllable's phones, and 1 where it is stressed.

(lex.add.entry '("tandoloop" nil (((t ae n) 1) ((d ow) 0) ((l uw p) 1))))
(lex.add.entry '("saline" nil (((s ey) 1) ((l iy n) 1))))
(lex.add.entry '("hmm" nil (((hh ah m m) 1))))
