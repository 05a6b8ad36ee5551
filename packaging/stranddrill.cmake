# stranddrill: the complementary-strand drill.
set(QUIZ_ID org.quizsuite.stranddrill)
set(QUIZ_NAME "Complementary Strand Drill")
set(QUIZ_NAME_RU "Комплементарная цепь")
set(QUIZ_SUMMARY "Write the complementary strand to a random DNA strand and get a mark")
set(QUIZ_SUMMARY_RU "Запишите комплементарную цепь к случайной цепи ДНК и получите оценку")
set(QUIZ_DESCRIPTION
    "The program draws a random DNA strand of the length the pupil chooses, and the pupil writes its complementary strand below it. The answer is scored as a percentage of right letters and a mark from 0 to 5.")
set(QUIZ_DESCRIPTION_RU
    "Программа составляет случайную цепь ДНК выбранной длины, а ученик записывает под ней комплементарную цепь. Ответ оценивается долей верных букв в процентах и отметкой от 0 до 5.")
set(QUIZ_CATEGORIES "Education;Biology;")
set(QUIZ_KEYWORDS "DNA;complementary strand;drill;biology;")
set(QUIZ_KEYWORDS_RU "ДНК;комплементарная цепь;тренажёр;биология;")
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "The program shows a random DNA strand of 30 letters. Type its complementary strand into the box below it in Cyrillic capitals, Ц against Г and А against Т, and press \"Проверка\": the program gives the share of right letters as a percentage and a mark from 0 to 5.
\"Заново\" gives a new strand; for a strand of another length, type the length into its box first.")
set(QUIZ_USAGE_RU
    "Программа показывает случайную цепь ДНК из 30 букв. Впишите в поле под ней комплементарную цепь русскими заглавными буквами, Ц против Г и А против Т, и нажмите «Проверка»: программа покажет долю верных букв в процентах и отметку от 0 до 5.
Новую цепь даёт кнопка «Заново»; чтобы цепь была другой длины, сначала впишите длину в её поле.")
