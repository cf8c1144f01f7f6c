object Form9: TForm9
  Lines.Strings = (
    'one'
    2)
end
