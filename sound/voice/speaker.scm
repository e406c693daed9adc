;; Sets Festival up as the doctor.

(voice_cmu_us_slt_arctic_hts)

;; Pause at commas and nowhere else. Left to itself, Festival draws breath in the middle of a short sentence.
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree '((R:Token.parent.punc in ("," "." "!")) ((BB)) ((NB))))

;; Words that the dictionary lacks or gets wrong: each syllable's phones, and 1 where it is stressed.
(lex.add.entry '("tandoloop" nil (((t ae n) 1) ((d ow) 0) ((l uw p) 1))))
(lex.add.entry '("saline" nil (((s ey) 1) ((l iy n) 1))))
(lex.add.entry '("hmm" nil (((hh ah m m) 1))))
(lex.add.entry '("tongs" nil (((t ao ng z) 1))))
(lex.add.entry '("tube" nil (((t uw b) 1))))
(lex.add.entry '("cotton" nil (((k aa t) 1) ((ax n) 0))))
(lex.add.entry '("artery" nil (((aa r) 1) ((d er) 0) ((iy) 0))))
